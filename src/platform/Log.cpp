/*
 * Sends each log line to stderr, unless quiet, and to the captures registered at that moment. One
 * global mutex guards the quiet flag and the capture list, and each capture guards its own lines;
 * Write takes the global one first and then the capture's, an order new code must keep.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {
std::mutex g_mutex;
std::vector<Log::Capture*> g_captures;
bool g_quiet = false;
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(g_mutex);
    g_quiet = quiet;
}

void Log::Write(LogLevel level, std::string_view message) {
    // The copy supplies the terminating null that %s needs and a string_view need not have.
    std::string line(message);
    std::lock_guard lock(g_mutex);
    if (!g_quiet) {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
    }
    for (Capture* capture : g_captures) {
        capture->Add(line);
    }
}

Log::Capture::Capture() {
    std::lock_guard lock(g_mutex);
    g_captures.push_back(this);
}

Log::Capture::~Capture() {
    // Waits for a Write in progress, so none can still be adding to this capture once it is gone.
    std::lock_guard lock(g_mutex);
    g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
}

void Log::Capture::Add(const std::string& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
}

std::vector<std::string> Log::Capture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> Log::Capture::TakeNew() {
    std::lock_guard lock(mutex_);
    // taken_ marks how many lines were already handed out; Lines leaves it alone.
    std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
    taken_ = lines_.size();
    return fresh;
}

bool Log::Capture::Contains(std::string_view part) const { return Count(part) > 0; }

// Counts matching lines, not occurrences within a line.
int Log::Capture::Count(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

void Log::Capture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    // Must be reset with the lines, or TakeNew would start past the end.
    taken_ = 0;
}

}  // namespace platform
