#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>

extern char** environ;

using platform::PlayerPrefs;

namespace {

struct ChildRun {
    std::optional<int> startValue;     // what the child read at its start
    std::optional<int> lastCommitted;  // the last counter it reported committed
    bool killedBySignal = false;
};

// Starts the writer, lets it run for the given time (counted from its first committed frame when
// afterFirstCommit is set, else from the spawn), kills it with SIGKILL and collects its reports.
ChildRun RunAndKill(const std::filesystem::path& store, std::chrono::microseconds lifetime,
                    bool afterFirstCommit) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string program = PREFS_KILL_CHILD;
    std::string storeArg = store.string();
    char* argv[] = {program.data(), storeArg.data(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);

    std::string output;
    char buffer[4096];
    auto deadline =
        std::chrono::steady_clock::now() + (afterFirstCommit ? std::chrono::seconds(10) : lifetime);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd pfd{fds[0], POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(left.count())) > 0) {
            ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            output.append(buffer, static_cast<size_t>(n));
            // The start-up line comes first, so a second line means a committed frame.
            size_t first = output.find('\n');
            if (afterFirstCommit && first != std::string::npos &&
                output.find('\n', first + 1) != std::string::npos) {
                afterFirstCommit = false;
                deadline = std::chrono::steady_clock::now() + lifetime;
            }
        }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);

    ChildRun run;
    run.killedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    std::istringstream lines(output);
    std::string line;
    // A line cut off by the kill has no newline and is ignored.
    while (std::getline(lines, line) && !lines.eof()) {
        if (line.rfind("start ", 0) == 0) {
            run.startValue = std::stoi(line.substr(6));
        } else {
            run.lastCommitted = std::stoi(line);
        }
    }
    return run;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return result;
}

TEST(PlayerPrefsKill, StoreSurvivesTwoHundredKillsWithEveryCommittedFrame) {
    platform::Log::SetQuiet(true);
    TempDir dir("kill");
    std::filesystem::path store = dir / "prefs.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // One kill in four counts from the spawn and so lands in start-up, opening or the first
    // frames; the rest land at a random moment of steady committing.
    std::uniform_int_distribution<int> lifetimeUs(0, 12000);

    int known = 0;  // the counter the store must hold at least
    int runsThatCommitted = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ChildRun run = RunAndKill(store, std::chrono::microseconds(lifetimeUs(random)), kill % 4 != 0);
        ASSERT_TRUE(run.killedBySignal) << "the writer stopped on its own";
        if (run.startValue) {
            ASSERT_EQ(*run.startValue, known) << "the writer saw a different committed counter";
        }
        int floor = run.lastCommitted.value_or(known);
        runsThatCommitted += run.lastCommitted.has_value();

        if (!std::filesystem::exists(store)) {
            ASSERT_EQ(known, 0);
            continue;
        }
        ASSERT_EQ(IntegrityCheck(store), "ok");
        PlayerPrefs::Open(store);
        ASSERT_TRUE(PlayerPrefs::IsOpen());
        int stored = PlayerPrefs::GetInt("counter");
        // The child may have committed one more frame than it managed to report.
        ASSERT_GE(stored, floor);
        ASSERT_LE(stored, floor + 1);
        if (stored > 0) {
            // Every write of a frame lands together or not at all.
            ASSERT_EQ(PlayerPrefs::GetString("echo"), "frame " + std::to_string(stored));
        }
        PlayerPrefs::Close();
        known = stored;
    }
    std::printf("%d of 200 kills hit a committing writer; final counter %d\n", runsThatCommitted, known);
    EXPECT_GE(runsThatCommitted, 150) << "kills meant for a committing writer did not find one";
    // Each run that reported a commit moved the counter on at least once.
    EXPECT_GE(known, runsThatCommitted);
    platform::Log::SetQuiet(false);
}

}  // namespace
