// The program on its data folder as players meet it: a second copy started on the same folder, a store
// file or a folder it may not write. The program is a subprocess and its store is read through SQLite.
// Tests run as root, where permissions do not bind, so the read-only cases run the program as "nobody".
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = COMPAT_FIXTURES_DIR;
constexpr const char* kStoreSeed = "11";
constexpr const char* kLaunchCounter = "launchCount";
constexpr const char* kReadOnlyNotice = "progress cannot be saved";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}


struct Child {
    pid_t pid = -1;
    fs::path outFile;
    fs::path errFile;
};

// A copy started to run until stopped ends with its test however the test ends: a failed assertion leaves
// no game running on, holding the folder.
struct StopOnExit {
    pid_t pid;
    ~StopOnExit() {
        if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Starts the program headless on that folder; with a script it plays it and exits, without one it runs
// until it is stopped. As "nobody" it runs through setpriv.
Child Start(const fs::path& dataDir, const std::string& tag, const std::optional<fs::path>& script,
            bool unprivileged) {
    Child child;
    child.outFile = dataDir.string() + "." + tag + ".out";
    child.errFile = dataDir.string() + "." + tag + ".err";
    std::vector<std::string> args;
    if (unprivileged) {
        args = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    }
    args.insert(args.end(), {SOLITAIRE_PROGRAM, "--headless", "--data-dir", dataDir.string(), "--seed", kStoreSeed});
    if (script) {
        args.insert(args.end(), {"--script", script->string()});
    }
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    child.pid = ::fork();
    if (child.pid == 0) {
        const int out = ::open(child.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(child.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) {
            ::_exit(126);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (child.pid < 0) {
        ADD_FAILURE() << "fork failed";
    }
    return child;
}

ProgramRun Wait(const Child& child) {
    ProgramRun run;
    if (child.pid < 0) {
        return run;
    }
    // Only a guard against a hung program; how long a run takes is not what is tested.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(child.pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (done == 0) {
        ::kill(child.pid, SIGKILL);
        ::waitpid(child.pid, &status, 0);
        ADD_FAILURE() << "the program did not finish and was stopped";
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(child.outFile);
    run.err = ReadFile(child.errFile);
    return run;
}

ProgramRun RunProgram(const fs::path& dataDir, const std::string& tag, const fs::path& script, bool unprivileged) {
    return Wait(Start(dataDir, tag, script, unprivileged));
}

using Records = std::map<std::string, std::string>;

// The store's rows, each as its storage class and bytes; nothing when it cannot be read. A read-only
// connection leaves the journal companions it made (as root, writable by root alone): they are removed.
Records ReadRecords(const fs::path& file) {
    std::vector<fs::path> made;
    for (const char* suffix : {"-shm", "-wal"}) {
        if (!fs::exists(file.string() + suffix)) {
            made.push_back(file.string() + suffix);
        }
    }
    Records records;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs", -1, &statement, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
                records[key ? key : ""] = std::string(type ? type : "") + ":" + (value ? value : "");
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    for (const fs::path& path : made) {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    return records;
}

// The tables of the game history in the store, counted through SQLite alone (companions handled as above).
int HistoryTables(const fs::path& file) {
    std::vector<fs::path> made;
    for (const char* suffix : {"-shm", "-wal"}) {
        if (!fs::exists(file.string() + suffix)) {
            made.push_back(file.string() + suffix);
        }
    }
    int count = -1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                               "('game_history', 'game_history_current')",
                               -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            count = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    for (const fs::path& path : made) {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    return count;
}

int LaunchCount(const Records& records) {
    auto found = records.find(kLaunchCounter);
    if (found == records.end() || found->second.rfind("integer:", 0) != 0) {
        return -1;
    }
    return std::stoi(found->second.substr(8));
}

void CopyFixtureStore(const fs::path& data) {
    fs::create_directories(data);
    for (const char* name : {"prefs.sqlite", "device-id"}) {
        fs::copy_file(kFixtures / "store" / name, data / name);
    }
}

std::optional<std::pair<uid_t, gid_t>> Nobody() {
    const passwd* user = ::getpwnam("nobody");
    if (user == nullptr || user->pw_uid == 0 || !fs::exists("/usr/bin/setpriv")) {
        return std::nullopt;
    }
    return std::make_pair(user->pw_uid, user->pw_gid);
}

void Own(const fs::path& path, const std::pair<uid_t, gid_t>& owner) {
    ASSERT_EQ(::chown(path.c_str(), owner.first, owner.second), 0) << path;
}

std::vector<std::string> StoreCompanions(const fs::path& data) {
    std::vector<std::string> names;
    for (const char* suffix : {"-shm", "-wal", "-journal"}) {
        if (fs::exists(data / (std::string("prefs.sqlite") + suffix))) {
            names.push_back(std::string("prefs.sqlite") + suffix);
        }
    }
    return names;
}

class DataFolderTest : public testing::Test {
protected:
    TempDir temp{"data"};
    DataFolderTest() {
        // The unprivileged runs must reach the folders inside.
        fs::permissions(temp.Path(), fs::perms::all);
    }
    const fs::path resume = kFixtures / "resume.script";
};

// Two copies on one folder would each save their own records over the other's: the second is refused.
TEST_F(DataFolderTest, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstEndsEvenByKill) {
    const fs::path data = temp / "data";
    CopyFixtureStore(data);
    const int before = LaunchCount(ReadRecords(data / "prefs.sqlite"));
    ASSERT_GT(before, 0);

    Child first = Start(data, "first", std::nullopt, false);
    const StopOnExit stopFirst{first.pid};
    // The first copy has started once it counted its start in the store.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (LaunchCount(ReadRecords(data / "prefs.sqlite")) != before + 1 &&
           std::chrono::steady_clock::now() < giveUp) {
        ASSERT_EQ(::waitpid(first.pid, nullptr, WNOHANG), 0) << ReadFile(first.errFile);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(LaunchCount(ReadRecords(data / "prefs.sqlite")), before + 1) << ReadFile(first.errFile);
    const Records running = ReadRecords(data / "prefs.sqlite");

    const ProgramRun second = RunProgram(data, "second", resume, false);
    EXPECT_NE(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("another copy of the game is running on the data folder " + data.string()),
              std::string::npos)
        << second.err;
    EXPECT_TRUE(second.out.empty()) << "the second copy played";
    EXPECT_TRUE(ReadRecords(data / "prefs.sqlite") == running) << "the second copy wrote to the store";
    EXPECT_EQ(::waitpid(first.pid, nullptr, WNOHANG), 0) << "the first copy stopped";

    // Another folder runs a copy of its own meanwhile.
    const fs::path other = temp / "other";
    CopyFixtureStore(other);
    const ProgramRun elsewhere = RunProgram(other, "elsewhere", resume, false);
    EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.err;
    EXPECT_EQ(LaunchCount(ReadRecords(other / "prefs.sqlite")), before + 1);

    // The kernel drops the lock of a killed process: the next start runs.
    ASSERT_EQ(::kill(first.pid, SIGKILL), 0);
    ASSERT_EQ(::waitpid(first.pid, nullptr, 0), first.pid);
    const ProgramRun after = RunProgram(data, "after", resume, false);
    EXPECT_EQ(after.exitCode, 0) << after.err;
    EXPECT_TRUE(after.out == ReadFile(kFixtures / "resume.expected")) << "not the saved game";
    EXPECT_EQ(LaunchCount(ReadRecords(data / "prefs.sqlite")), before + 2);
}

// A store file that was read-only for one start: that start reads it and leaves nothing behind, and once
// the file may be written again, so may the program.
TEST_F(DataFolderTest, AStoreFileReadOnlyForOneStartIsWritableAgainOnceItsPermissionIsBack) {
    const auto nobody = Nobody();
    if (!nobody) {
        GTEST_SKIP() << "no unprivileged user \"nobody\" (or no setpriv) to run the program as; as root a "
                        "read-only file is writable";
    }
    const fs::path data = temp / "data";
    CopyFixtureStore(data);
    const int before = LaunchCount(ReadRecords(data / "prefs.sqlite"));
    for (const fs::path& path : {data, data / "prefs.sqlite", data / "device-id"}) {
        Own(path, *nobody);
    }
    fs::permissions(data / "prefs.sqlite", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const ProgramRun readOnly = RunProgram(data, "readonly", resume, true);
    EXPECT_EQ(readOnly.exitCode, 0) << readOnly.err;
    EXPECT_TRUE(readOnly.out == ReadFile(kFixtures / "resume.expected")) << "not the saved game";
    EXPECT_EQ(CountOf(readOnly.err, kReadOnlyNotice), 1) << readOnly.err;
    EXPECT_EQ(StoreCompanions(data), std::vector<std::string>()) << "left by the read-only start";

    fs::permissions(data / "prefs.sqlite", fs::perms::owner_write, fs::perm_options::add);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("writable start " + std::to_string(run));
        const ProgramRun writable = RunProgram(data, "writable" + std::to_string(run), resume, true);
        EXPECT_EQ(writable.exitCode, 0) << writable.err;
        EXPECT_EQ(writable.err.find("error: "), std::string::npos) << writable.err;
        EXPECT_EQ(CountOf(writable.err, kReadOnlyNotice), 0) << writable.err;
        EXPECT_EQ(LaunchCount(ReadRecords(data / "prefs.sqlite")), before + run);
        EXPECT_EQ(StoreCompanions(data), std::vector<std::string>());
    }
}

// A folder the program may not write (as a full disk is): the saved game and the statistics are read and
// played on; the log says once that progress cannot be saved.
TEST_F(DataFolderTest, AReadOnlyFolderResumesItsSavedGameAndSaysOnceThatProgressIsNotSaved) {
    if (!Nobody()) {
        GTEST_SKIP() << "no unprivileged user \"nobody\" (or no setpriv) to run the program as; as root a "
                        "read-only folder is writable";
    }
    const fs::path data = temp / "data";
    CopyFixtureStore(data);
    const Records stored = ReadRecords(data / "prefs.sqlite");
    // Owned by root, readable by all: "nobody" may read the folder and its files and write none of them.
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);

    const ProgramRun run = RunProgram(data, "readonly", resume, true);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out == ReadFile(kFixtures / "resume.expected")) << "not the saved game";
    EXPECT_EQ(CountOf(run.err, kReadOnlyNotice), 1) << run.err;
    EXPECT_TRUE(ReadRecords(data / "prefs.sqlite") == stored) << "the store changed";
    EXPECT_EQ(StoreCompanions(data), std::vector<std::string>());
}

// The player sees it too: the notice is on the screen only while progress cannot be saved (the scripted
// `press` reaches an active object alone).
TEST_F(DataFolderTest, TheNoticeThatProgressIsNotSavedShowsOnlyOverAReadOnlyFolder) {
    if (!Nobody()) {
        GTEST_SKIP() << "no unprivileged user \"nobody\" (or no setpriv) to run the program as; as root a "
                        "read-only folder is writable";
    }
    const fs::path script = temp / "notice.script";
    std::ofstream(script) << "wait 1\npress SaveNotice\nwait 1\ndump\nquit\n";
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only folder" : "writable folder");
        const fs::path data = temp / (readOnly ? "readonly" : "writable");
        CopyFixtureStore(data);
        if (readOnly) {
            fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
        } else {
            fs::permissions(data, fs::perms::all);
            fs::permissions(data / "prefs.sqlite", fs::perms::all);
            fs::permissions(data / "device-id", fs::perms::all);
        }
        const ProgramRun run = RunProgram(data, "notice", script, true);
        if (readOnly) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            // Play goes on under it: the saved game is there.
            EXPECT_NE(run.out.find("view\n"), std::string::npos) << run.out;
        } else {
            EXPECT_EQ(run.exitCode, 2) << run.err;
            EXPECT_NE(run.err.find("no active object named SaveNotice"), std::string::npos) << run.err;
        }
    }
}

// The folder becomes writable while the game runs: what the game wrote meanwhile is saved.
TEST_F(DataFolderTest, WhatWasPlayedInAReadOnlyFolderIsSavedOnceTheFolderMayBeWritten) {
    const auto nobody = Nobody();
    if (!nobody) {
        GTEST_SKIP() << "no unprivileged user \"nobody\" (or no setpriv) to run the program as; as root a "
                        "read-only folder is writable";
    }
    const fs::path data = temp / "data";
    CopyFixtureStore(data);
    const int before = LaunchCount(ReadRecords(data / "prefs.sqlite"));
    ASSERT_GT(before, 0);
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);

    Child game = Start(data, "game", std::nullopt, true);
    const StopOnExit stopGame{game.pid};
    auto waitFor = [&](const std::function<bool()>& done) {
        // Only a guard against a hung program; how long it takes is not what is tested.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done() && std::chrono::steady_clock::now() < giveUp &&
               ::waitpid(game.pid, nullptr, WNOHANG) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return done();
    };
    EXPECT_TRUE(waitFor([&] { return ReadFile(game.errFile).find(kReadOnlyNotice) != std::string::npos; }))
        << ReadFile(game.errFile);
    EXPECT_EQ(LaunchCount(ReadRecords(data / "prefs.sqlite")), before);

    for (const fs::path& path : {data, data / "prefs.sqlite", data / "device-id"}) {
        Own(path, *nobody);
    }
    EXPECT_TRUE(waitFor([&] { return LaunchCount(ReadRecords(data / "prefs.sqlite")) == before + 1; }))
        << ReadFile(game.errFile);
    ASSERT_EQ(::kill(game.pid, SIGTERM), 0);
    const ProgramRun run = Wait(game);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountOf(run.err, kReadOnlyNotice), 1) << run.err;
    EXPECT_EQ(CountOf(run.err, "error: "), 1) << run.err;
    EXPECT_EQ(LaunchCount(ReadRecords(data / "prefs.sqlite")), before + 1);
    // The older store gains the history's tables once it may be written: their creation waited.
    EXPECT_EQ(HistoryTables(data / "prefs.sqlite"), 2);
    EXPECT_EQ(StoreCompanions(data), std::vector<std::string>());
}

}  // namespace
