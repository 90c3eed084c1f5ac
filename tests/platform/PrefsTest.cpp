/*
 * Drives PlayerPrefs through its static calls and checks the results twice: through its own reads,
 * which must see pending writes, and through RawStore, a separate SQLite connection that sees only
 * what was committed. PlayerPrefs and the log are shared by the whole process, so the fixture
 * quiets the log before a test and closes the store after it. Later tests put obstacles in the
 * way, such as damaged bytes, a blocked path, a copy taken in mid-frame or a FileSizeLimit, and
 * count captured log lines to show that trouble is reported once. A FileSizeLimit and a
 * Log::Capture act by scope, so the block a statement stands in matters.
 */
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

#include "FileSizeLimit.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>

using platform::Log;
using platform::PlayerPrefs;

namespace {

// Reads in binary so that contents can be compared byte for byte. A file that cannot be opened
// yields an empty string, not a failure.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is flushed and closed on return, so the bytes are in place
// before the caller opens the store. The parent folder must already exist.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A second connection, as another process would see the file: committed data only.
class RawStore {
public:
    explicit RawStore(const std::filesystem::path& file) {
        // Without SQLITE_OPEN_CREATE a missing store fails the expectation instead of leaving a
        // new empty file behind.
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    // SQLite wants a handle closed even when opening it failed, and closing a null one does
    // nothing.
    ~RawStore() { sqlite3_close_v2(db_); }
    // A copy would close the same handle a second time.
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    // Runs one statement and gives the first column of its first row as text, so a count of two
    // compares equal to "2". "<error>" stands for a statement that fails or returns no row,
    // "<null>" for an SQL NULL, which keeps both apart from an empty string.
    std::string Scalar(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<error>";
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // The text belongs to the statement, so it has to be copied into result before
            // sqlite3_finalize frees it.
            result = text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    // Runs even when an ASSERT leaves the test early, and before dir_ is destroyed, so the store
    // is closed while its folder still exists. Tests may have closed the store already.
    void TearDown() override {
        PlayerPrefs::Close();
        Log::SetQuiet(false);
    }
    TempDir dir_{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    // Built from dir_, so it must stay declared after it.
    std::filesystem::path file_ = dir_ / "prefs.sqlite";
};

// One row of the table: act makes the writes, and the other fields say what reads of key must then
// give.
struct ApiCase {
    const char* name;
    std::function<void()> act;
    std::string key;
    // True for a value of either type: after SetInt("i", 42) the key exists although GetString
    // returns the fallback.
    bool has;
    std::string text;  // GetString(key, "fallback")
    int number;        // GetInt(key, -7)
};

// The explicit length keeps the bytes after the NUL; without it the string would end at "a".
const std::string kNul("a\0b", 3);

std::vector<ApiCase> ApiCases() {
    return {
        {"missing key reads the defaults", [] {}, "absent", false, "fallback", -7},
        {"string", [] { PlayerPrefs::SetString("s", "hello"); }, "s", true, "hello", -7},
        {"empty string is a stored value", [] { PlayerPrefs::SetString("e", ""); }, "e", true, "", -7},
        {"int", [] { PlayerPrefs::SetInt("i", 42); }, "i", true, "fallback", 42},
        {"int minimum", [] { PlayerPrefs::SetInt("lo", INT_MIN); }, "lo", true, "fallback", INT_MIN},
        {"int maximum", [] { PlayerPrefs::SetInt("hi", INT_MAX); }, "hi", true, "fallback", INT_MAX},
        {"digits stay a string", [] { PlayerPrefs::SetString("d", "123"); }, "d", true, "123", -7},
        {"last write wins",
         [] {
             // Both writes fall in the same frame with no commit between them, so the order of
             // pending writes is what counts.
             PlayerPrefs::SetString("w", "one");
             PlayerPrefs::SetString("w", "two");
         },
         "w", true, "two", -7},
        {"int replaces string",
         [] {
             // The earlier text must not stay readable beside the number: GetString has to return
             // the fallback again.
             PlayerPrefs::SetString("t", "text");
             PlayerPrefs::SetInt("t", 5);
         },
         "t", true, "fallback", 5},
        {"deleted key is gone",
         [] {
             PlayerPrefs::SetInt("x", 1);
             PlayerPrefs::DeleteKey("x");
         },
         "x", false, "fallback", -7},
        {"delete all",
         [] {
             // The key checked is "b", so the write that follows DeleteAll must not bring back
             // what was cleared.
             PlayerPrefs::SetInt("a", 1);
             PlayerPrefs::SetString("b", "2");
             PlayerPrefs::DeleteAll();
             PlayerPrefs::SetInt("after", 3);
         },
         "b", false, "fallback", -7},
        {"write after delete all",
         [] {
             // The reverse check: a pending DeleteAll clears the 1 but must not swallow the 3
             // written after it.
             PlayerPrefs::SetInt("after", 1);
             PlayerPrefs::DeleteAll();
             PlayerPrefs::SetInt("after", 3);
         },
         "after", true, "fallback", 3},
        {"key with quotes and SQL", [] { PlayerPrefs::SetString("k'); DROP TABLE prefs;--", "v"); },
         "k'); DROP TABLE prefs;--", true, "v", -7},
        {"embedded NUL and UTF-8", [] { PlayerPrefs::SetString("\xC3\xA9t\xC3\xA9", kNul + "\xE2\x99\xA0"); },
         "\xC3\xA9t\xC3\xA9", true, kNul + "\xE2\x99\xA0", -7},
        {"keys differ by case", [] { PlayerPrefs::SetInt("Name", 1); }, "name", false, "fallback", -7},
        {"empty key", [] { PlayerPrefs::SetString("", "blank"); }, "", true, "blank", -7},
        {"large value", [] { PlayerPrefs::SetString("big", std::string(300000, 'z')); }, "big", true,
         std::string(300000, 'z'), -7},
    };
}

// No case stores "fallback" or -7, so getting one of them back shows that no value of that type
// was found.
void ExpectReads(const ApiCase& c, const char* phase) {
    SCOPED_TRACE(std::string(c.name) + " (" + phase + ")");
    EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.has);
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "fallback"), c.text);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -7), c.number);
}

TEST_F(PlayerPrefsTest, ReadsSeePendingWritesAndTheSameValuesAfterReopening) {
    for (const ApiCase& c : ApiCases()) {
        PlayerPrefs::Open(file_);
        // The cases share one file. Without this wipe a key could leak into a later case, as
        // "delete all" leaves "after" stored with 3.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
        // The same expectations are checked three times: before the commit, after it, and after
        // reopening, when the values can only come from the file.
        c.act();
        ExpectReads(c, "pending");
        PlayerPrefs::CommitFrame();
        ExpectReads(c, "committed");
        PlayerPrefs::Close();
        PlayerPrefs::Open(file_);
        ExpectReads(c, "reopened");
    }
}

TEST_F(PlayerPrefsTest, MissingValuesReadAsEmptyStringAndZero) {
    PlayerPrefs::Open(file_);
    EXPECT_EQ(PlayerPrefs::GetString("nothing"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("nothing"), 0);
}

TEST_F(PlayerPrefsTest, WritesOfAFrameReachTheFileOnlyTogetherAtCommit) {
    PlayerPrefs::Open(file_);
    // Each RawStore here is a temporary that closes at the end of its statement, so no second
    // connection stays open during the commits.
    EXPECT_EQ(RawStore(file_).Scalar("PRAGMA journal_mode"), "wal");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "two");
    // The table is there, but neither pending write shows; after CommitFrame both rows appear
    // together.
    EXPECT_EQ(RawStore(file_).Scalar("SELECT count(*) FROM prefs"), "0");
    PlayerPrefs::CommitFrame();
    EXPECT_EQ(RawStore(file_).Scalar("SELECT count(*) FROM prefs"), "2");

    PlayerPrefs::DeleteKey("a");
    // A deletion waits for the commit as well: the outside view stays at two rows until Save
    // brings it down to one.
    EXPECT_EQ(RawStore(file_).Scalar("SELECT count(*) FROM prefs"), "2");
    PlayerPrefs::Save();
    EXPECT_EQ(RawStore(file_).Scalar("SELECT count(*) FROM prefs"), "1");
}

TEST_F(PlayerPrefsTest, CloseCommitsAndLaterUseFallsBackToMemoryWithOneLogLine) {
    PlayerPrefs::Open(file_);
    PlayerPrefs::SetInt("kept", 9);
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    // No CommitFrame was called, so Close itself must have written the value.
    EXPECT_EQ(RawStore(file_).Scalar("SELECT value FROM prefs WHERE key = 'kept'"), "9");

    Log::Capture log;
    // The store is closed now, so this write goes to memory. That memory starts empty, which is
    // why "kept" is not found although the file holds it.
    PlayerPrefs::SetString("volatile", "v");
    PlayerPrefs::CommitFrame();
    EXPECT_EQ(PlayerPrefs::GetString("volatile"), "v");
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), std::filesystem::path());
    // One line in all, although several calls were made without a store.
    EXPECT_EQ(log.Count("kept in memory"), 1);
}

TEST_F(PlayerPrefsTest, OpenCreatesMissingFolders) {
    // Neither "a" nor "b" exists yet, so Open has to create both levels.
    std::filesystem::path nested = dir_ / "a" / "b" / "prefs.sqlite";
    PlayerPrefs::Open(nested);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Path(), nested);
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Close();
    EXPECT_TRUE(std::filesystem::exists(nested));
}

// A way to leave a broken store: apply receives the path and must leave a damaged file there, with
// PlayerPrefs closed.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

// A store with enough rows to span many pages, closed cleanly.
void FillStore(const std::filesystem::path& file) {
    PlayerPrefs::Open(file);
    // 400 values of 200 bytes make about 80,000 bytes, enough for both kinds of damage below to
    // hit stored rows.
    for (int i = 0; i < 400; ++i) {
        PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    PlayerPrefs::Close();
}

TEST_F(PlayerPrefsTest, DamagedStoreIsMovedAsideAndAFreshOneStarts) {
    const std::vector<Damage> damages = {
        {"not a database", [](const std::filesystem::path& f) { WriteFile(f, std::string(5000, '#')); }},
        {"pages overwritten",
         [](const std::filesystem::path& f) {
             FillStore(f);
             std::string bytes = ReadFile(f);
             // The first 4096 bytes stay intact, so the SQLite header still looks valid and the
             // damage has to be noticed further in. From there every seventh byte is replaced by
             // the low byte of i * 31: 0 at 4096, 217 at 4103.
             for (size_t i = 4096; i < bytes.size(); i += 7) {
                 bytes[i] = static_cast<char>(i * 31);
             }
             WriteFile(f, bytes);
         }},
        {"truncated",
         [](const std::filesystem::path& f) {
             FillStore(f);
             std::string bytes = ReadFile(f);
             // The header still records the full page count while only a third of the bytes
             // remain.
             WriteFile(f, bytes.substr(0, bytes.size() / 3));
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // The distance from the start of the vector is the index, so the folders are damage-0 to
        // damage-2 and no case meets the files of another.
        TempDir dir(std::string("damage-") + std::to_string(&damage - damages.data()));
        std::filesystem::path file = dir / "prefs.sqlite";
        damage.apply(file);
        // Taken before Open, which moves the file, to be compared with the copy set aside.
        std::string damagedBytes = ReadFile(file);

        Log::Capture log;
        PlayerPrefs::Open(file);
        EXPECT_TRUE(PlayerPrefs::IsOpen());
        EXPECT_TRUE(log.Contains("is damaged")) << (log.Lines().empty() ? "" : log.Lines().back());
        // FillStore wrote key1 in two of the cases; its absence shows that a new store was
        // started.
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Close();

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            // A result of 0 means the name begins with this prefix; whatever follows it is left
            // open.
            if (entry.path().filename().string().find("prefs.sqlite.corrupt-") == 0) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        // The damaged file must be kept byte for byte, not repaired or rewritten.
        EXPECT_EQ(ReadFile(aside[0]), damagedBytes);
        EXPECT_EQ(RawStore(file).Scalar("PRAGMA integrity_check"), "ok");
        PlayerPrefs::Open(file);
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, UnopenablePathLeavesItAloneAndUsesMemory) {
    // Three paths that cannot hold a store: a folder stands at the first, the second has a plain
    // file as its parent, and the third is empty.
    std::filesystem::path folder = dir_ / "prefs.sqlite";
    std::filesystem::create_directories(folder / "inside");
    std::filesystem::path underFile = dir_ / "plain" / "prefs.sqlite";
    WriteFile(dir_ / "plain", "a file, not a folder");

    for (const std::filesystem::path& target : {folder, underFile, std::filesystem::path()}) {
        SCOPED_TRACE(target.string());
        Log::Capture log;
        PlayerPrefs::Open(target);
        EXPECT_FALSE(PlayerPrefs::IsOpen());
        EXPECT_TRUE(log.Contains("cannot open the store") || log.Contains("no store file was given"));
        EXPECT_EQ(log.Count("kept in memory"), 1);
        PlayerPrefs::SetInt("x", 4);
        EXPECT_EQ(PlayerPrefs::GetInt("x"), 4);
        PlayerPrefs::Close();
    }
    // Open must not clear an obstacle out of its way: the folder and the plain file are as they
    // were.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    EXPECT_EQ(ReadFile(dir_ / "plain"), "a file, not a folder");
}

TEST_F(PlayerPrefsTest, ReopeningAfterAnUncleanStopKeepsCommittedFramesOnly) {
    PlayerPrefs::Open(file_);
    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::CommitFrame();
    PlayerPrefs::SetInt("n", 2);
    // The bytes on disk at this moment are what a killed process leaves behind.
    std::filesystem::path copy = dir_ / "copy.sqlite";
    std::filesystem::copy_file(file_, copy);
    // In WAL mode a committed frame may still be only in the log, so copying the main file alone
    // could lose n = 1.
    std::filesystem::copy_file(file_.string() + "-wal", copy.string() + "-wal");
    // Closing the original commits the pending 2, so the original ends with 2 and the copy with 1.
    PlayerPrefs::Close();

    PlayerPrefs::Open(copy);
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 1);
    PlayerPrefs::Close();
    PlayerPrefs::Open(file_);
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 2);
}

}  // namespace

namespace {

// The disk fills while the game runs, and space comes back later.
TEST_F(PlayerPrefsTest, ADiskThatFillsKeepsTheWritesSaysSoOnceDamagesNothingAndSavesThemWhenSpaceReturns) {
    PlayerPrefs::Open(file_);
    PlayerPrefs::SetString("kept", "as stored");
    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::SetString("gone", "deleted while full");
    PlayerPrefs::CommitFrame();
    ASSERT_TRUE(PlayerPrefs::CanSave());
    Log::Capture log;
    {
        FileSizeLimit full;
        for (int frame = 2; frame <= 120; ++frame) {
            PlayerPrefs::SetInt("n", frame);
            // The three keys are rewritten in turn, so the last values are 118 for "frame 1", 119
            // for "frame 2" and 120 for "frame 0".
            PlayerPrefs::SetString("frame " + std::to_string(frame % 3), std::to_string(frame));
            PlayerPrefs::CommitFrame();
        }
        // The deletion must be remembered too: HasKey denies the key below while the file still
        // holds its row.
        PlayerPrefs::DeleteKey("gone");
        PlayerPrefs::Save();
        PlayerPrefs::Save();
        EXPECT_FALSE(PlayerPrefs::CanSave());
        EXPECT_TRUE(PlayerPrefs::IsReadOnly());
        // 119 failed frames and two failed saves give a single line.
        EXPECT_EQ(log.Count("progress cannot be saved"), 1);
        EXPECT_EQ(log.Lines().size(), 1u) << "the failed writes logged one by one";
        // The game reads what it wrote.
        EXPECT_EQ(PlayerPrefs::GetInt("n"), 120);
        EXPECT_EQ(PlayerPrefs::GetString("frame 0"), "120");
        EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
        EXPECT_EQ(PlayerPrefs::GetString("kept"), "as stored");
        // The file holds its last commit, whole.
        RawStore raw(file_);
        EXPECT_EQ(raw.Scalar("PRAGMA quick_check"), "ok");
        EXPECT_EQ(raw.Scalar("SELECT value FROM prefs WHERE key = 'n'"), "1");
        EXPECT_EQ(raw.Scalar("SELECT value FROM prefs WHERE key = 'gone'"), "deleted while full");
        full.SpaceReturns();
        // The next save gets through.
        PlayerPrefs::Save();
    }
    EXPECT_TRUE(PlayerPrefs::CanSave());
    EXPECT_EQ(log.Count("progress is saved again"), 1);
    {
        RawStore raw(file_);
        EXPECT_EQ(raw.Scalar("PRAGMA quick_check"), "ok");
        // One Save delivers everything held back: the last value of each key and the deletion,
        // with "kept" untouched.
        EXPECT_EQ(raw.Scalar("SELECT value FROM prefs WHERE key = 'n'"), "120");
        EXPECT_EQ(raw.Scalar("SELECT value FROM prefs WHERE key = 'frame 2'"), "119");
        EXPECT_EQ(raw.Scalar("SELECT count(*) FROM prefs WHERE key = 'gone'"), "0");
        EXPECT_EQ(raw.Scalar("SELECT value FROM prefs WHERE key = 'kept'"), "as stored");
    }
    // Writes go straight to the file again.
    PlayerPrefs::SetInt("n", 121);
    PlayerPrefs::CommitFrame();
    EXPECT_EQ(RawStore(file_).Scalar("SELECT value FROM prefs WHERE key = 'n'"), "121");
    // One line for the failure and one for the recovery; the ordinary commit of 121 adds none.
    EXPECT_EQ(log.Lines().size(), 2u);
}

// Space that never returns: what could not be written is said to be lost when the store closes, and the
// file keeps what it held.
TEST_F(PlayerPrefsTest, ADiskStillFullAtCloseKeepsTheFileAsItsLastCommitLeftIt) {
    PlayerPrefs::Open(file_);
    PlayerPrefs::SetInt("n", 1);
    PlayerPrefs::CommitFrame();
    Log::Capture log;
    {
        FileSizeLimit full;
        PlayerPrefs::SetInt("n", 2);
        PlayerPrefs::CommitFrame();
        // Closed while the limit still holds, so the last attempt to write fails as well.
        PlayerPrefs::Close();
    }
    EXPECT_EQ(log.Count("progress cannot be saved"), 1);
    EXPECT_EQ(log.Count("the changes of this session are lost"), 1);
    PlayerPrefs::Open(file_);
    EXPECT_TRUE(PlayerPrefs::CanSave());
    // The 2 lived only in memory and must not reappear.
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 1);
}

}  // namespace

namespace {

// A disk already full at start: the store is read as it is, not swapped for an empty one, and is written
// again once space returns.
TEST_F(PlayerPrefsTest, AStoreOnADiskFullAtStartIsReadAndWrittenOnceSpaceReturns) {
    PlayerPrefs::Open(file_);
    PlayerPrefs::SetString("saved game", "piles");
    PlayerPrefs::Close();
    // A clean close leaves no log file, so the open below depends on the main file alone.
    ASSERT_FALSE(std::filesystem::exists(file_.string() + "-wal"));
    Log::Capture log;
    {
        FileSizeLimit full;
        PlayerPrefs::Open(file_);
        // Open and able to save are separate states: the store counts as open because it can be
        // read.
        EXPECT_TRUE(PlayerPrefs::IsOpen());
        EXPECT_EQ(PlayerPrefs::GetString("saved game"), "piles");
        EXPECT_FALSE(PlayerPrefs::CanSave());
        PlayerPrefs::SetString("saved game", "piles and a move");
        PlayerPrefs::CommitFrame();
        EXPECT_EQ(PlayerPrefs::GetString("saved game"), "piles and a move");
        EXPECT_EQ(log.Count("progress cannot be saved"), 1);
        full.SpaceReturns();
        // The write made while the disk was full goes out here, with no need to set it again.
        PlayerPrefs::Save();
    }
    EXPECT_TRUE(PlayerPrefs::CanSave());
    PlayerPrefs::Close();
    EXPECT_EQ(RawStore(file_).Scalar("SELECT value FROM prefs WHERE key = 'saved game'"), "piles and a move");
}

}  // namespace
