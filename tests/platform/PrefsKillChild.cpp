// Writes to a preference store without end, printing each committed counter on its own line,
// until the test kills it. Alternates the two commit paths and keeps the store changing shape.
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

#include <unistd.h>

#include <cstdio>
#include <string>

using platform::PlayerPrefs;

namespace {
void Report(const std::string& line) {
    std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) {
        _exit(3);
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_kill_child <store file>\n");
        return 2;
    }
    platform::Log::SetQuiet(true);
    PlayerPrefs::Open(argv[1]);
    if (!PlayerPrefs::IsOpen()) {
        return 4;
    }
    int counter = PlayerPrefs::GetInt("counter");
    Report("start " + std::to_string(counter));
    // Bounded so an orphan cannot run for ever.
    for (int frame = 0; frame < 2000000 && ::getppid() != 1; ++frame) {
        ++counter;
        PlayerPrefs::SetInt("counter", counter);
        PlayerPrefs::SetString("echo", "frame " + std::to_string(counter));
        PlayerPrefs::SetString("pad" + std::to_string(counter % 40), std::string(counter % 700, 'x'));
        if (counter % 7 == 0) {
            PlayerPrefs::DeleteKey("pad" + std::to_string((counter + 3) % 40));
        }
        if (counter % 2 == 0) {
            PlayerPrefs::Save();
        } else {
            PlayerPrefs::CommitFrame();
        }
        Report(std::to_string(counter));
    }
    PlayerPrefs::Close();
    return 0;
}
