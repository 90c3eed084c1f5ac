#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The key-value preference store: SQLite in the player's data folder, WAL journal.
// Writes made during a frame are committed together when the main loop calls CommitFrame;
// Save commits at once. A missing string reads as the default (empty), a missing int as 0.
class PlayerPrefs {
public:
    // Opens (creating when needed) the store in that file; closes one already open.
    static void Open(const std::filesystem::path& file);
    // Commits what is pending and closes. Further use reopens nothing: it uses a memory store.
    static void Close();
    static bool IsOpen();
    static std::filesystem::path Path();

    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Commits every pending write now.
    static void Save();
    // The end of a frame: commits the writes of that frame together.
    static void CommitFrame();
};

}  // namespace platform
