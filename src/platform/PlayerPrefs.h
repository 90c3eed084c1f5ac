#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A value bound to, or read from, a table kept beside the preferences: none (NULL), an integer, a real or
// a text.
using StoreValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using StoreRow = std::vector<StoreValue>;

// The key-value preference store: SQLite in the player's data folder, WAL journal.
// Writes made during a frame are committed together when the main loop calls CommitFrame;
// Save commits at once. A missing string reads as the default (empty), a missing int as 0.
class PlayerPrefs {
public:
    // Opens (creating it and its folders when needed) the store in that file; closes one already open.
    // A damaged file is renamed to "<file>.corrupt-<UTC time>" and a fresh store starts; a file that
    // cannot be opened at all is left alone and a memory store is used; one that cannot be written is
    // opened for reading (IsReadOnly). Each is logged.
    // Before any Open, use works on a memory store (logged once).
    static void Open(const std::filesystem::path& file);
    // Commits what is pending and closes. Further use reopens nothing: it uses a memory store.
    static void Close();
    static bool IsOpen();
    // The store file can be read but not written (no permission, a full disk, or its writes started to
    // fail during the session): what it holds is read, writes are kept in memory and seen by reads, and
    // each save (at once) or frame's commit (at most once a second) tries to write them again. A failed
    // write leaves the file as its last commit left it. The first failure is logged, not each one.
    static bool IsReadOnly();
    // False while progress is not reaching the store file: it is read-only, or it could not be opened
    // and a memory store stands in. The screens show the player a notice meanwhile.
    static bool CanSave();
    static std::filesystem::path Path();

    // Reads see the writes of the frame not yet committed. A key holds a string or an int; reading
    // it as the other kind gives the default.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Tables of their own beside the preferences, in the same file and the same frame's transaction.
    // One statement, its values bound to ?1..?n (never pasted into the text). A statement that writes
    // joins the frame's transaction. On a store that cannot be written yet every statement waits, as the
    // preferences' writes do, and runs once the file can be written (reads do not see it until then).
    // False when it fails (logged).
    static bool Execute(const std::string& sql, const std::vector<StoreValue>& values = {});
    // The rows of one query, or none when it fails (logged).
    static std::optional<std::vector<StoreRow>> Query(const std::string& sql,
                                                      const std::vector<StoreValue>& values = {});

    // Commits every pending write now.
    static void Save();
    // The end of a frame: commits the writes of that frame together.
    static void CommitFrame();
};

}  // namespace platform
