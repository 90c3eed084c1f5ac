// The program killed (SIGKILL) at random moments of a scripted game, on one data folder, and started
// again each time: every start must show the game the store kept with the view matching the logic and
// no face-down card on top of a column. Each run first looks at what the last one left (the scripted
// `dump`), then plays on until it is killed, so one start both checks a restart and is the next victim.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 50;

// Looks at the table, then plays at the default window size (720 x 1280): a draw, the waste card tapped
// onto the table, taps down every column (a face-up card with a place goes there, uncovering the card
// under it), an undo, and a draw and a waste tap again.
std::string PlayScript() {
    std::string script = "dump\ncard -100\ncard -300\n";
    for (int column = 0; column < 7; ++column) {
        for (int y = 420; y <= 900; y += 120) {
            script += "tap " + std::to_string(60 + 100 * column) + " " + std::to_string(y) + "\n";
        }
    }
    return script + "press UndoButton\ncard -100\ncard -300\ndump\nquit\n";
}

struct ProgramRun {
    std::string out;       // what it printed up to its end or its kill
    bool killed = false;   // it was still running when it was killed
    int exitCode = -1;
    std::string err;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the program on the folder, reads its output; once its first dump is out, kills it after
// killAfter (never, when negative). Returns when it has ended.
ProgramRun RunOnce(const fs::path& data, const fs::path& script, uint32_t seed, std::chrono::microseconds killAfter,
            Clock::duration* playTime = nullptr) {
    ProgramRun run;
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return run;
    }
    const fs::path errFile = data.string() + ".err";
    std::vector<std::string> args = {SOLITAIRE_PROGRAM, "--headless", "--data-dir", data.string(), "--seed",
                                     std::to_string(seed), "--script", script.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || ::dup2(fds[1], STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) {
            ::_exit(126);
        }
        ::close(fds[0]);
        ::close(fds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        ADD_FAILURE() << "fork failed";
        return run;
    }
    // Only a guard against a hung program; how long a run takes is not what is tested.
    const Clock::time_point giveUp = Clock::now() + std::chrono::minutes(3);
    std::optional<Clock::time_point> killAt;
    Clock::time_point dumped{};
    bool open = true;
    while (open) {
        const Clock::time_point now = Clock::now();
        if (killAt && now >= *killAt) {
            run.killed = ::waitpid(pid, nullptr, WNOHANG) == 0;
            ::kill(pid, SIGKILL);
            break;
        }
        if (now >= giveUp) {
            ADD_FAILURE() << "the program did not finish and was stopped";
            ::kill(pid, SIGKILL);
            break;
        }
        Clock::time_point until = killAt ? std::min(*killAt, giveUp) : giveUp;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        pollfd poller{fds[0], POLLIN, 0};
        if (::poll(&poller, 1, static_cast<int>(std::clamp<long long>(wait, 0, 100))) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0) {
                open = false;
            } else {
                run.out.append(buffer, static_cast<size_t>(n));
            }
        }
        if (!killAt && run.out.find("\nscore ") != std::string::npos &&
            run.out.find('\n', run.out.find("\nscore ") + 1) != std::string::npos) {
            dumped = Clock::now();
            if (killAfter.count() >= 0) {
                killAt = dumped + killAfter;
            } else {
                killAt = giveUp + std::chrono::hours(1);
            }
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (playTime != nullptr && dumped != Clock::time_point{}) {
        *playTime = Clock::now() - dumped;
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = ReadFile(errFile);
    return run;
}

struct Dump {
    std::vector<std::string> view;
    std::vector<std::string> logic;
};

// The first dump of a run's output: its view and logic card lines.
std::optional<Dump> FirstDump(const std::string& out) {
    std::istringstream lines(out);
    std::string line;
    Dump dump;
    std::vector<std::string>* into = nullptr;
    while (std::getline(lines, line)) {
        if (line == "view") {
            into = &dump.view;
        } else if (line == "logic") {
            into = &dump.logic;
        } else if (line.rfind("score ", 0) == 0) {
            return dump;
        } else if (into != nullptr) {
            into->push_back(line);
        }
    }
    return std::nullopt;
}

// "Card Id: 17 Open: True Rank: Four Suit: Heart Zone: Tableu ZoneIndex: 6 InStackIndex: 6"
std::map<std::string, std::string> Fields(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    std::string key;
    std::string value;
    words >> key;  // "Card"
    while (words >> key >> value) {
        fields[key.substr(0, key.size() - 1)] = value;
    }
    return fields;
}

// The columns whose top card lies face down, as "column N: the card line".
std::vector<std::string> FaceDownTops(const std::vector<std::string>& cards) {
    std::map<int, std::pair<int, std::string>> tops;
    for (const std::string& line : cards) {
        auto fields = Fields(line);
        if (fields["Zone"] != "Tableu") {
            continue;
        }
        const int column = std::stoi(fields["ZoneIndex"]);
        const int index = std::stoi(fields["InStackIndex"]);
        auto found = tops.find(column);
        if (found == tops.end() || found->second.first < index) {
            tops[column] = {index, line};
        }
    }
    std::vector<std::string> faceDown;
    for (const auto& [column, top] : tops) {
        if (Fields(top.second)["Open"] != "True") {
            faceDown.push_back("column " + std::to_string(column) + ": " + top.second);
        }
    }
    return faceDown;
}

void ExpectATableThatHolds(const std::string& out, const std::string& what) {
    SCOPED_TRACE(what);
    std::optional<Dump> dump = FirstDump(out);
    ASSERT_TRUE(dump) << "no dump in:\n" << out;
    ASSERT_EQ(dump->view.size(), 52u);
    ASSERT_EQ(dump->logic.size(), 52u);
    std::vector<std::string> view = dump->view;
    std::vector<std::string> logic = dump->logic;
    std::sort(view.begin(), view.end());
    std::sort(logic.begin(), logic.end());
    EXPECT_EQ(view, logic) << "the view and the logic differ";
    EXPECT_EQ(FaceDownTops(dump->view), std::vector<std::string>());
}

TEST(KillRestartTest, FiftyKillsAtRandomMomentsOfAScriptedGameEachRestartShowsTheKeptGameWhole) {
    TempDir temp("kills");
    const fs::path data = temp / "data";
    const fs::path script = temp / "play.script";
    std::ofstream(script) << PlayScript();

    // A whole run, unkilled, tells how long its play lasts, so that the kills fall anywhere in it.
    Clock::duration playTime{};
    const ProgramRun whole = RunOnce(data, script, 1, std::chrono::microseconds(-1), &playTime);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    ExpectATableThatHolds(whole.out, "the first start");
    // The script plays: its last look differs from its first.
    const size_t lastLook = whole.out.rfind("view\n");
    ASSERT_NE(lastLook, std::string::npos);
    ASSERT_NE(lastLook, whole.out.find("view\n"));
    EXPECT_NE(FirstDump(whole.out.substr(lastLook))->view, FirstDump(whole.out)->view) << "nothing was played";

    const uint32_t seed = std::random_device()();
    SCOPED_TRACE("kill moments from seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The plays that ran to their end, in microseconds: the kill moments fall within the middle one, so
    // that most runs are killed, at any point of a play of the usual length.
    std::vector<long long> plays = {std::chrono::duration_cast<std::chrono::microseconds>(playTime).count()};
    long long span = std::max<long long>(1, plays.front());
    int kills = 0;
    for (int run = 2; kills < kKills && run < 4 * kKills; ++run) {
        const long long moment = std::uniform_int_distribution<long long>(0, span - 1)(random);
        Clock::duration played{};
        const ProgramRun killed = RunOnce(data, script, static_cast<uint32_t>(run),
                                          std::chrono::microseconds(moment), &played);
        ExpectATableThatHolds(killed.out, "start " + std::to_string(run));
        if (!killed.killed) {
            EXPECT_EQ(killed.exitCode, 0) << killed.err;
            plays.push_back(std::chrono::duration_cast<std::chrono::microseconds>(played).count());
            std::nth_element(plays.begin(), plays.begin() + plays.size() / 2, plays.end());
            span = std::max<long long>(1, plays[plays.size() / 2]);
        }
        kills += killed.killed ? 1 : 0;
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(kills, kKills);
    std::cout << kills << " kills within the first " << span / 1000 << " ms of play\n";
    const ProgramRun last = RunOnce(data, script, 0, std::chrono::microseconds(0));
    ExpectATableThatHolds(last.out, "the start after the last kill");
}

}  // namespace
