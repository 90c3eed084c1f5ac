#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

// The engine's log: one line per call to stderr, and to every live Capture.
class Log {
public:
    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Stops the copy to stderr (the captures still see every line); tests that expect errors use it.
    static void SetQuiet(bool quiet);

    // Collects every line written while it lives; tests read what the game logged.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<std::string> Lines() const;
        // Lines written since the last call to TakeNew.
        std::vector<std::string> TakeNew();
        bool Contains(std::string_view part) const;
        int Count(std::string_view part) const;
        void Clear();

    private:
        friend class Log;
        void Add(const std::string& line);
        mutable std::mutex mutex_;
        std::vector<std::string> lines_;
        size_t taken_ = 0;
    };
};

}  // namespace platform
