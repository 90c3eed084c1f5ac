// The program as a player's device runs it, on stored data an earlier build wrote: it must read that data
// back, resume and play exactly as that build did, and leave its records as they were. The fixtures and
// how they were made are in fixtures/ (make_fixtures.sh). The program is only ever a subprocess here and
// the store is only ever read through SQLite, so this keeps working however the game's code is cut.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = COMPAT_FIXTURES_DIR;
// Every run on the fixture store uses the seed of the session that made it (make_fixtures.sh): a saved
// game that failed to resume would then deal the same new game each time and fail the same way.
constexpr const char* kStoreSeed = "11";
constexpr const char* kStoreFile = "prefs.sqlite";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Fixture(const std::string& name) {
    const fs::path file = kFixtures / name;
    if (!fs::exists(file)) {
        ADD_FAILURE() << "missing fixture " << file;
        return {};
    }
    return ReadFile(file);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}


struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program headless on that data folder and script; its output goes to files next to the folder.
ProgramRun RunProgram(const fs::path& dataDir, const std::string& seed, const fs::path& script) {
    const fs::path outFile = dataDir.string() + ".out";
    const fs::path errFile = dataDir.string() + ".err";
    const std::string program = SOLITAIRE_PROGRAM;
    const std::string data = dataDir.string();
    const std::string scriptPath = script.string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) {
            ::_exit(126);
        }
        ::execl(program.c_str(), program.c_str(), "--headless", "--data-dir", data.c_str(), "--seed",
                seed.c_str(), "--script", scriptPath.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ProgramRun run;
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        return run;
    }
    // Only a guard against a hung program; how long a run takes is not what is tested.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        ADD_FAILURE() << "the program did not finish " << scriptPath << " and was stopped";
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(outFile);
    run.err = ReadFile(errFile);
    return run;
}

// Line for line, naming the first line that differs.
testing::AssertionResult SameLines(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> want = Lines(expected);
    const std::vector<std::string> got = Lines(actual);
    for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string* w = i < want.size() ? &want[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (w == nullptr || g == nullptr || *w != *g) {
            return testing::AssertionFailure()
                   << "first difference at line " << i + 1 << " (expected " << want.size() << " lines, got "
                   << got.size() << ")\n  expected: " << (w ? *w : "<no line>")
                   << "\n  actual:   " << (g ? *g : "<no line>");
        }
    }
    if (expected != actual) {
        return testing::AssertionFailure() << "the same lines, but the line ends or the last line end differ";
    }
    return testing::AssertionSuccess();
}

// What the program prints on stderr as "error: ..." (a saved game it dropped, a record it could not read).
std::string ErrorLines(const std::string& err) {
    std::string errors;
    for (const std::string& line : Lines(err)) {
        if (line.rfind("error: ", 0) == 0) {
            errors += line + "\n";
        }
    }
    return errors;
}

// A stored value as SQLite holds it: its storage class and its bytes.
struct StoredValue {
    int type = SQLITE_NULL;
    std::string bytes;
    bool operator==(const StoredValue&) const = default;
};
using Records = std::map<std::string, StoredValue>;

// A long text is shown around the byte where it first differs.
std::string Show(const StoredValue& value, size_t around = 0) {
    constexpr size_t kSide = 60;
    std::string bytes = value.bytes;
    if (bytes.size() > 2 * kSide) {
        const size_t from = around > kSide ? around - kSide : 0;
        bytes = (from > 0 ? "..." : "") + bytes.substr(from, 2 * kSide) +
                (from + 2 * kSide < value.bytes.size() ? "..." : "") + " (" + std::to_string(value.bytes.size()) +
                " bytes)";
    }
    switch (value.type) {
        case SQLITE_INTEGER:
            return "integer " + bytes;
        case SQLITE_TEXT:
            return "text '" + bytes + "'";
        default:
            return "type " + std::to_string(value.type) + " '" + bytes + "'";
    }
}

// The committed fixture is opened as immutable, so that reading it leaves no journal files in the
// source tree; a store the program has just closed is opened read-only.
enum class Open { ReadOnly, Immutable };

Records ReadRecords(const fs::path& file, Open how = Open::ReadOnly) {
    Records records;
    sqlite3* db = nullptr;
    std::string name = file.string();
    if (how == Open::Immutable) {
        std::string uri = "file:";
        for (const unsigned char c : name) {
            if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
                uri += static_cast<char>(c);
            } else {
                constexpr const char* kHex = "0123456789ABCDEF";
                uri += {'%', kHex[c >> 4], kHex[c & 15]};
            }
        }
        name = uri + "?immutable=1";
    }
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return records;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot read the prefs table of " << file << ": " << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            StoredValue value;
            value.type = sqlite3_column_type(statement, 1);
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            value.bytes.assign(bytes != nullptr ? bytes : "", sqlite3_column_bytes(statement, 1));
            records[key != nullptr ? key : ""] = value;
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return records;
}

// Settings members added after the fixtures were made: a newer build appends each, with its default, to the end
// of the stored "Setting" record, and everything before it must still be byte for byte what the older build wrote.
const char* const kSettingsAddedSinceTheFixtures[] = {R"(,"isWinnableIndicatorSet":true)"};

StoredValue WithoutAddedSettings(StoredValue value, const std::string& olderRecord) {
    for (const char* added : kSettingsAddedSinceTheFixtures) {
        const std::string tail = std::string(added) + "}}";
        if (olderRecord.find(added) == std::string::npos && value.bytes.size() >= tail.size() &&
            value.bytes.compare(value.bytes.size() - tail.size(), tail.size(), tail) == 0) {
            value.bytes.erase(value.bytes.size() - tail.size(), std::string(added).size());
        }
    }
    return value;
}

// Every key of either side but the skipped ones: present on both, of the same type, byte for byte.
testing::AssertionResult SameRecords(const Records& expected, const Records& actualAsWritten,
                                     const std::function<bool(const std::string&)>& skip) {
    Records actual = actualAsWritten;
    auto setting = actual.find("Setting");
    auto older = expected.find("Setting");
    if (setting != actual.end() && older != expected.end()) {
        setting->second = WithoutAddedSettings(setting->second, older->second.bytes);
    }
    std::ostringstream faults;
    for (const auto& [key, want] : expected) {
        if (skip(key)) {
            continue;
        }
        auto found = actual.find(key);
        if (found == actual.end()) {
            faults << "\n  \"" << key << "\" is gone; it held " << Show(want);
        } else if (found->second != want) {
            const std::string& got = found->second.bytes;
            size_t at = 0;
            while (at < want.bytes.size() && at < got.size() && want.bytes[at] == got[at]) {
                ++at;
            }
            faults << "\n  \"" << key << "\" differs from byte " << at << "\n    expected: " << Show(want, at)
                   << "\n    actual:   " << Show(found->second, at);
        }
    }
    for (const auto& [key, got] : actual) {
        if (!skip(key) && !expected.contains(key)) {
            faults << "\n  \"" << key << "\" is new: " << Show(got);
        }
    }
    if (faults.str().empty()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the stored records differ:" << faults.str();
}

int IntOf(const Records& records, const std::string& key) {
    auto found = records.find(key);
    return found != records.end() && found->second.type == SQLITE_INTEGER ? std::stoi(found->second.bytes) : -1;
}

// The rate-us prompt counts the program's starts: every start writes it one higher.
constexpr const char* kLaunchCounter = "launchCount";
// From the third start on, the rate-us prompt shows and writes the day of the month it showed on (unless
// that is within a day of the last one). The fixture store has had one start.
constexpr const char* kPromptDay = "lastShowedDay";

int TodaysDayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

// The data folder as the program left it: the store with its WAL merged in, and the device identifier.
void CopyFixtureStore(const fs::path& data) {
    fs::create_directories(data);
    for (const char* name : {kStoreFile, "device-id"}) {
        fs::copy_file(kFixtures / "store" / name, data / name);
    }
}

class PersistenceCompatTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kFixtures / "store" / kStoreFile)) << "no fixture store in " << kFixtures;
        stored = ReadRecords(kFixtures / "store" / kStoreFile, Open::Immutable);
        // The fixture itself: a resume with nothing to resume would pass on an empty store.
        for (const char* key : {"Setting", "StatsGame", "ClickCard", "DataInMatch", "StatusInMatch", "ADLockData",
                                "04112026D1", kLaunchCounter}) {
            ASSERT_TRUE(stored.contains(key)) << "the fixture store has no \"" << key << "\"";
        }
    }

    Records stored;
    TempDir temp{"compat"};
};

TEST_F(PersistenceCompatTest, TheSavedGameResumesAsItWasLeftAndTheStoreKeepsItsRecordsOverTwoRuns) {
    const fs::path data = temp / "data";
    CopyFixtureStore(data);
    const std::string expected = Fixture("resume.expected");
    ASSERT_FALSE(expected.empty());
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run) + " on the copied store");
        const ProgramRun result = RunProgram(data, kStoreSeed, kFixtures / "resume.script");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(ErrorLines(result.err), "");
        EXPECT_TRUE(SameLines(expected, result.out)) << "the resumed table";

        // Read from the folder the program left, once it has closed the store.
        const Records after = ReadRecords(data / kStoreFile);
        const int starts = IntOf(stored, kLaunchCounter) + run;
        EXPECT_TRUE(SameRecords(stored, after, [starts](const std::string& key) {
            return key == kLaunchCounter || (key == kPromptDay && starts >= 3);
        }));
        EXPECT_EQ(IntOf(after, kLaunchCounter), starts);
        if (starts >= 3) {
            const int day = IntOf(after, kPromptDay);
            EXPECT_TRUE(day == IntOf(stored, kPromptDay) || day == TodaysDayOfMonth())
                << "the prompt's day is " << day << ", today is " << TodaysDayOfMonth();
        }
    }
}

TEST_F(PersistenceCompatTest, AFreshSeededGamePlaysAsBefore) {
    std::string seed = Fixture("fresh.seed");
    seed.erase(seed.find_last_not_of(" \r\n") + 1);
    ASSERT_FALSE(seed.empty());
    const ProgramRun result = RunProgram(temp / "data", seed, kFixtures / "fresh.script");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ErrorLines(result.err), "");
    EXPECT_TRUE(SameLines(Fixture("fresh.expected"), result.out)) << "the fresh game with seed " << seed;
}

// The session of make_fixtures.sh, played again on an empty folder with the fixture's device identifier: the
// program must write the records it wrote then, text for text. Its store (session-store/) is made again when
// play changes on purpose (a won game has danced since); store/ stays as the build before the folders were cut
// wrote it, for the resume above.
TEST_F(PersistenceCompatTest, TheSessionThatMadeTheStoreWritesTheSameRecordsAgain) {
    const fs::path data = temp / "data";
    fs::create_directories(data);
    fs::copy_file(kFixtures / "session-store" / "device-id", data / "device-id");
    const ProgramRun result = RunProgram(data, kStoreSeed, kFixtures / "session.script");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ErrorLines(result.err), "");
    EXPECT_TRUE(SameLines(Fixture("session.out"), result.out)) << "the table the session left";

    const Records written = ReadRecords(data / kStoreFile);
    const Records session = ReadRecords(kFixtures / "session-store" / kStoreFile, Open::Immutable);
    EXPECT_TRUE(SameRecords(session, written, [](const std::string& key) {
        // The first start writes today's date less one month; the store was made on another day.
        if (key == "StartCallendarDate") {
            return true;
        }
        // make_fixtures.sh added the unlock progress and the daily keys (they start with the day's
        // number) after the session.
        return key == "ADLockData" || (!key.empty() && key[0] >= '0' && key[0] <= '9');
    }));
    EXPECT_TRUE(written.contains("StartCallendarDate"));
}

}  // namespace
