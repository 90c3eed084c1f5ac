#include "platform/PlayerPrefs.h"

#include "platform/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace platform {
namespace {

// The value column has no declared type, so SQLite keeps each value as written: TEXT or INTEGER.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

struct Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
};

using Value = std::variant<std::string, sqlite3_int64>;

using Writes = std::map<std::string, std::optional<Value>>;  // nullopt: deleted
using HeldStatements = std::vector<std::pair<std::string, std::vector<StoreValue>>>;

// A store file this process may read but not write (no permission, a full disk): what it holds is read,
// and the writes wait here, seen by every read, until the file can be written again.
struct ReadOnlyState {
    bool active = false;
    // Opened for reading only; else the file was opened for writing and its writes failed.
    bool connectionReadOnly = false;
    Writes pending;
    bool deletedAll = false;
    // Statements of the tables beside the preferences, run in order once the file can be written.
    HeldStatements statements;
    // The companions a read-only connection made (SQLite gives them the file's read-only mode): they
    // would refuse every later writer, so they go when the store closes.
    bool madeShm = false;
    bool madeWal = false;
    std::chrono::steady_clock::time_point nextTry{};
};

struct Store {
    sqlite3* db = nullptr;
    Statements statements;
    std::filesystem::path path;  // empty for the memory store
    bool inTransaction = false;
    // The writes of the open transaction, so that a failed commit can keep them for a later one.
    Writes frame;
    bool frameDeletedAll = false;
    HeldStatements frameStatements;
    ReadOnlyState readOnly;
    bool fellBackToMemory = false;  // a store file was asked for and could not be opened
};

Store g_store;
// The player is told once that progress is not saved, not at every failed write.
bool g_cannotSaveSaid = false;

struct OpenFailure {
    int code = SQLITE_OK;
    std::string message;
};

void Finalize(Statements& statements) {
    for (sqlite3_stmt** statement : {&statements.get, &statements.set, &statements.remove,
                                     &statements.removeAll, &statements.begin, &statements.commit}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

std::string Describe(sqlite3* db, int code) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text + " (code " + std::to_string(code) + ")";
}

// Runs a fixed statement without parameters; returns the first column of its first row, if any.
std::optional<std::string> RunFixed(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        return std::nullopt;
    }
    std::optional<std::string> first;
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        first = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        while (code == SQLITE_ROW) {
            code = sqlite3_step(statement);
        }
    }
    sqlite3_finalize(statement);
    if (code == SQLITE_DONE) {
        code = SQLITE_OK;
    }
    return first;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement, int& code) {
    code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    return code == SQLITE_OK;
}

// Opens and checks a store; on failure nothing stays open.
// Read-only, it neither switches the journal nor creates the table: a read-only connection may do neither.
std::optional<OpenFailure> TryOpen(const std::string& name, bool memory, Store& store, bool readOnly = false,
                                   bool immutable = false) {
    sqlite3* db = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0)
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    auto failWith = [&](int failCode, std::string message) {
        Finalize(store.statements);
        sqlite3_close_v2(db);
        return OpenFailure{failCode, std::move(message)};
    };
    auto fail = [&](int failCode) { return failWith(failCode, Describe(db, failCode)); };
    if (code != SQLITE_OK) {
        return fail(code);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 200);
    if (!memory && !readOnly) {
        std::optional<std::string> mode = RunFixed(db, "PRAGMA journal_mode=WAL", code);
        if (code != SQLITE_OK) {
            return fail(code);
        }
        if (mode != "wal") {
            return failWith(SQLITE_ERROR, "the journal cannot be switched to WAL");
        }
        // In WAL mode a commit is in the log before the call returns: a killed process keeps it.
        RunFixed(db, "PRAGMA synchronous=NORMAL", code);
        if (code != SQLITE_OK) {
            return fail(code);
        }
    }
    if (!memory) {
        std::optional<std::string> check = RunFixed(db, "PRAGMA quick_check", code);
        if (code != SQLITE_OK) {
            return fail(code);
        }
        if (check != "ok") {
            return failWith(SQLITE_CORRUPT, "integrity check failed: " + check.value_or("no answer"));
        }
    }
    if (!readOnly) {
        RunFixed(db, kCreateTable, code);
        if (code != SQLITE_OK) {
            return fail(code);
        }
    }
    Statements& s = store.statements;
    if (!Prepare(db, "SELECT value FROM prefs WHERE key = ?1", &s.get, code) ||
        !Prepare(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", &s.set, code) ||
        !Prepare(db, "DELETE FROM prefs WHERE key = ?1", &s.remove, code) ||
        !Prepare(db, "DELETE FROM prefs", &s.removeAll, code) ||
        !Prepare(db, "BEGIN IMMEDIATE", &s.begin, code) || !Prepare(db, "COMMIT", &s.commit, code)) {
        return fail(code);
    }
    store.db = db;
    store.path = memory ? std::filesystem::path() : std::filesystem::path(name);
    store.inTransaction = false;
    return std::nullopt;
}

std::filesystem::path Companion(const std::filesystem::path& file, const char* suffix) {
    return file.string() + suffix;
}

// Whether this process may write the file (or create it) and the journal companions beside it.
bool MayWrite(const std::filesystem::path& file) {
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return false;
    }
    for (const std::filesystem::path& path : {file, Companion(file, "-shm"), Companion(file, "-wal")}) {
        if (::faccessat(AT_FDCWD, path.c_str(), F_OK, AT_EACCESS) == 0 &&
            ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && path != Companion(file, "-shm")) {
            return false;
        }
    }
    return true;
}

std::string ImmutableUri(const std::string& name) {
    std::string uri = "file:";
    for (const unsigned char c : name) {
        if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    return uri + "?immutable=1";
}

// Opens the file for reading only, as SQLite documents for a read-only WAL database: a plain read-only
// connection, which uses the companions when they exist or can be made, else (with no log to read)
// the file as immutable.
std::optional<OpenFailure> TryOpenReadOnly(const std::filesystem::path& file, Store& store) {
    std::error_code error;
    const bool hadShm = std::filesystem::exists(Companion(file, "-shm"), error);
    const bool hadWal = std::filesystem::exists(Companion(file, "-wal"), error);
    std::optional<OpenFailure> failure = TryOpen(file.string(), false, store, true);
    // With no log to read (none, or an empty one) the file alone is the store: it may be read as immutable,
    // which needs no shared-memory index (none can be made on a full disk).
    const bool logEmpty = !hadWal || std::filesystem::file_size(Companion(file, "-wal"), error) == 0;
    if (failure && logEmpty) {
        failure = TryOpen(ImmutableUri(file.string()), false, store, true, true);
        if (!failure) {
            store.path = file;
        }
    }
    if (failure) {
        return failure;
    }
    store.readOnly.active = true;
    store.readOnly.connectionReadOnly = true;
    store.readOnly.madeShm = !hadShm;
    store.readOnly.madeWal = !hadWal;
    return std::nullopt;
}

// Opens the file for writing; on failure (a full disk) removes the empty companions the attempt made, so
// that a read-only connection finds the store as it was.
std::optional<OpenFailure> TryOpenWritable(const std::filesystem::path& file, Store& store) {
    std::error_code error;
    const bool hadShm = std::filesystem::exists(Companion(file, "-shm"), error);
    const bool hadWal = std::filesystem::exists(Companion(file, "-wal"), error);
    std::optional<OpenFailure> failure = TryOpen(file.string(), false, store);
    if (failure) {
        for (const auto& [had, suffix] : {std::pair{hadShm, "-shm"}, std::pair{hadWal, "-wal"}}) {
            const std::filesystem::path made = Companion(file, suffix);
            if (!had && std::filesystem::exists(made, error) && std::filesystem::file_size(made, error) == 0) {
                std::filesystem::remove(made, error);
            }
        }
    }
    return failure;
}

// Removes the companions a read-only connection made, once it is closed. A log with content is kept.
void RemoveLeftovers(const std::filesystem::path& file, const ReadOnlyState& state) {
    std::error_code error;
    if (state.madeShm) {
        std::filesystem::remove(Companion(file, "-shm"), error);
    }
    const std::filesystem::path wal = Companion(file, "-wal");
    if (state.madeWal && std::filesystem::exists(wal, error) && std::filesystem::file_size(wal, error) == 0) {
        std::filesystem::remove(wal, error);
    }
}

// A shared-memory index no writer may open (a read-only start made it with the file's mode) would make
// every write fail. It holds nothing the log does not, and no other process has it open while this one
// holds the data folder, so it is removed and SQLite builds it again.
void RemoveUnwritableShm(const std::filesystem::path& file) {
    const std::filesystem::path shm = Companion(file, "-shm");
    if (::faccessat(AT_FDCWD, shm.c_str(), F_OK, AT_EACCESS) == 0 &&
        ::faccessat(AT_FDCWD, shm.c_str(), W_OK, AT_EACCESS) != 0) {
        std::error_code error;
        if (std::filesystem::remove(shm, error)) {
            Log::Info("PlayerPrefs: removed the read-only " + shm.string() + " an earlier start left");
        }
    }
}

void CloseDb(Store& store) {
    Finalize(store.statements);
    sqlite3_close_v2(store.db);
    store.db = nullptr;
    if (store.readOnly.connectionReadOnly && !store.path.empty()) {
        RemoveLeftovers(store.path, store.readOnly);
    }
}

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string AsideSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    return std::string(".corrupt-") + stamp;
}

// Renames a damaged store and its log so a fresh one can start; returns the new name, or empty.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::string suffix = AsideSuffix();
    std::filesystem::path aside = file.string() + suffix;
    std::error_code error;
    for (int n = 1; std::filesystem::exists(aside, error); ++n) {
        aside = file.string() + suffix + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("PlayerPrefs: cannot move the damaged store " + file.string() +
                   " aside: " + error.message());
        return {};
    }
    std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::exists(wal, error)) {
        std::filesystem::rename(wal, aside.string() + "-wal", error);
    }
    std::filesystem::remove(file.string() + "-shm", error);
    return aside;
}

void OpenMemory(const char* why) {
    if (std::optional<OpenFailure> failure = TryOpen(":memory:", true, g_store)) {
        // Only an exhausted process gets here; every call then answers with its default.
        Log::Error("PlayerPrefs: cannot open even a memory store: " + failure->message);
        return;
    }
    Log::Info(std::string("PlayerPrefs: ") + why + "; preferences are kept in memory and lost at exit");
}

// What a write that the disk refused fails with (a full disk, a file-size limit, a lost permission):
// it may succeed later, so the write is kept rather than dropped.
bool IsRefusal(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
           primary == SQLITE_CANTOPEN;
}

void SayCannotSave(const std::string& what) {
    if (g_cannotSaveSaid) {
        return;
    }
    g_cannotSaveSaid = true;
    Log::Error("PlayerPrefs: " + what + "; progress cannot be saved until it can be written again");
}

// The disk refused the open transaction: it is rolled back (what the file held stays as it was) and its
// writes wait in memory with the later ones, and are tried again from time to time.
void HoldFrame(const std::string& why) {
    if (sqlite3_get_autocommit(g_store.db) == 0) {
        int code = SQLITE_OK;
        RunFixed(g_store.db, "ROLLBACK", code);
    }
    g_store.inTransaction = false;
    ReadOnlyState& state = g_store.readOnly;
    state.active = true;
    if (g_store.frameDeletedAll) {
        state.pending.clear();
        state.deletedAll = true;
    }
    for (auto& [key, value] : g_store.frame) {
        state.pending[key] = std::move(value);
    }
    for (auto& statement : g_store.frameStatements) {
        state.statements.push_back(std::move(statement));
    }
    g_store.frame.clear();
    g_store.frameDeletedAll = false;
    g_store.frameStatements.clear();
    state.nextTry = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    SayCannotSave("the store " + g_store.path.string() + " cannot be written (" + why + ")");
}

sqlite3* Db() {
    if (g_store.db == nullptr) {
        OpenMemory("no store was opened");
    }
    return g_store.db;
}

void ReportFailure(const char* what, const std::string& key, int code) {
    Log::Error(std::string("PlayerPrefs: ") + what + " \"" + key +
               "\" failed: " + Describe(g_store.db, code));
}

bool Commit() {
    if (!g_store.inTransaction || g_store.db == nullptr) {
        return true;
    }
    int code = sqlite3_step(g_store.statements.commit);
    sqlite3_reset(g_store.statements.commit);
    if (code == SQLITE_DONE) {
        g_store.inTransaction = false;
        g_store.frame.clear();
        g_store.frameDeletedAll = false;
        g_store.frameStatements.clear();
        return true;
    }
    if (IsRefusal(code)) {
        HoldFrame(Describe(g_store.db, code));
        return false;
    }
    if (sqlite3_get_autocommit(g_store.db) != 0) {
        // SQLite rolled the transaction back itself (disk full, I/O error): those writes are gone.
        g_store.inTransaction = false;
        g_store.frame.clear();
        g_store.frameDeletedAll = false;
        g_store.frameStatements.clear();
        Log::Error("PlayerPrefs: commit failed and the pending writes were lost: " +
                   Describe(g_store.db, code));
    } else {
        Log::Error("PlayerPrefs: commit failed, retrying at the next commit: " + Describe(g_store.db, code));
    }
    return false;
}

// Writes of a frame go into one transaction, opened by the first write.
bool BeginWrite() {
    sqlite3* db = Db();
    if (db == nullptr) {
        return false;
    }
    if (g_store.inTransaction) {
        return true;
    }
    int code = sqlite3_step(g_store.statements.begin);
    sqlite3_reset(g_store.statements.begin);
    if (code != SQLITE_DONE) {
        if (IsRefusal(code)) {
            HoldFrame(Describe(db, code));
        } else {
            Log::Error("PlayerPrefs: cannot start a write: " + Describe(db, code));
        }
        return false;
    }
    g_store.inTransaction = true;
    return true;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Runs a bound write statement and resets it; false when it fails. A write the disk refused holds the
// frame's writes, this one among them; any other failure is logged and drops this write alone.
bool StepWrite(sqlite3_stmt* statement, const char* what, const std::string& key) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code == SQLITE_DONE) {
        return true;
    }
    if (IsRefusal(code)) {
        HoldFrame(Describe(g_store.db, code));
    } else {
        ReportFailure(what, key, code);
    }
    return false;
}

// A stored value: text, an integer, or another kind (which reads as either's default).
using Stored = std::variant<std::monostate, std::string, sqlite3_int64>;

std::optional<Stored> Lookup(const std::string& key) {
    if (g_store.readOnly.active) {
        auto found = g_store.readOnly.pending.find(key);
        if (found != g_store.readOnly.pending.end()) {
            if (!found->second) {
                return std::nullopt;
            }
            return std::visit([](const auto& v) { return Stored(v); }, *found->second);
        }
        if (g_store.readOnly.deletedAll) {
            return std::nullopt;
        }
    }
    sqlite3* db = Db();
    if (db == nullptr) {
        return std::nullopt;
    }
    std::optional<Stored> value;
    sqlite3_stmt* statement = g_store.statements.get;
    BindKey(statement, key);
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        switch (sqlite3_column_type(statement, 0)) {
            case SQLITE_TEXT:
                value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                    static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
                break;
            case SQLITE_INTEGER:
                value = sqlite3_column_int64(statement, 0);
                break;
            default:
                value = std::monostate{};
        }
    } else if (code != SQLITE_DONE) {
        ReportFailure("reading", key, code);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return value;
}

// Writes to a read-only store wait in memory; false when the write goes to SQLite.
bool HoldWrite(const std::string& key, const std::optional<Value>& value) {
    if (!g_store.readOnly.active) {
        return false;
    }
    g_store.readOnly.pending[key] = value;
    return true;
}

// One key written (or deleted, nullopt) in the frame's transaction, or held while the store cannot be written.
void Write(const std::string& key, const std::optional<Value>& value) {
    if (HoldWrite(key, value)) {
        return;
    }
    if (!BeginWrite()) {
        HoldWrite(key, value);
        return;
    }
    sqlite3_stmt* statement = value ? g_store.statements.set : g_store.statements.remove;
    BindKey(statement, key);
    if (value) {
        if (const auto* text = std::get_if<std::string>(&*value)) {
            sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(statement, 2, std::get<sqlite3_int64>(*value));
        }
    }
    // Recorded first: a refused write holds the frame, this write with it.
    std::optional<Value> before;
    const bool hadBefore = g_store.frame.count(key) != 0;
    if (hadBefore) {
        before = g_store.frame[key];
    }
    g_store.frame[key] = value;
    if (!StepWrite(statement, value ? "writing" : "deleting", key) && !g_store.readOnly.active) {
        // Dropped on its own: the frame keeps what it had.
        if (hadBefore) {
            g_store.frame[key] = before;
        } else {
            g_store.frame.erase(key);
        }
    }
}

void WriteDeleteAll() {
    if (g_store.readOnly.active) {
        g_store.readOnly.pending.clear();
        g_store.readOnly.deletedAll = true;
        return;
    }
    if (!BeginWrite()) {
        if (g_store.readOnly.active) {
            g_store.readOnly.pending.clear();
            g_store.readOnly.deletedAll = true;
        }
        return;
    }
    Writes kept = std::move(g_store.frame);
    const bool keptDeletedAll = g_store.frameDeletedAll;
    g_store.frame.clear();
    g_store.frameDeletedAll = true;
    if (!StepWrite(g_store.statements.removeAll, "deleting", "every key") && !g_store.readOnly.active) {
        g_store.frame = std::move(kept);
        g_store.frameDeletedAll = keptDeletedAll;
    }
}

void LogReadOnly(const std::filesystem::path& file, const std::string& why) {
    g_cannotSaveSaid = true;
    Log::Error("PlayerPrefs: the store " + file.string() + " cannot be written (" + why +
               "); it is read as it is and progress cannot be saved until it can be written again");
}

// Writes what waited, in one transaction; true once it is committed. A refusal holds it all again.
bool WriteHeld(ReadOnlyState held) {
    g_store.readOnly.active = false;
    g_store.readOnly.pending.clear();
    g_store.readOnly.deletedAll = false;
    if (held.deletedAll) {
        WriteDeleteAll();
    }
    for (const auto& [key, value] : held.pending) {
        Write(key, value);
    }
    // Through the same path as new statements, so a refusal holds them again with the keys.
    for (const auto& [sql, values] : held.statements) {
        PlayerPrefs::Execute(sql, values);
    }
    return Commit() && !g_store.readOnly.active;
}

void SayCanSaveAgain(const std::filesystem::path& file) {
    g_cannotSaveSaid = false;
    Log::Info("PlayerPrefs: the store " + file.string() + " can be written again; progress is saved again");
}

// Once the file may be written again, writes what waited: a file opened for reading is opened again for
// writing first. A file opened for writing is tried at once when asked (a save), else once a second.
void TryWriteAgain(bool now) {
    ReadOnlyState& state = g_store.readOnly;
    const auto clock = std::chrono::steady_clock::now();
    if (!state.active) {
        return;
    }
    if (!state.connectionReadOnly) {
        if (!now && clock < state.nextTry) {
            return;
        }
        state.nextTry = clock + std::chrono::seconds(1);
        const std::chrono::steady_clock::time_point nextTry = state.nextTry;
        if (WriteHeld(std::move(state))) {
            SayCanSaveAgain(g_store.path);
        } else {
            g_store.readOnly.nextTry = nextTry;
        }
        return;
    }
    // Opening costs more than a frame may spend: a second between tries.
    if (!now && clock < state.nextTry) {
        return;
    }
    state.nextTry = clock + std::chrono::seconds(1);
    const std::filesystem::path file = g_store.path;
    if (!MayWrite(file)) {
        return;
    }
    CloseDb(g_store);
    ReadOnlyState held = std::move(g_store.readOnly);
    g_store = Store{};
    RemoveUnwritableShm(file);
    if (std::optional<OpenFailure> failure = TryOpenWritable(file, g_store)) {
        g_store = Store{};
        if (TryOpenReadOnly(file, g_store)) {
            Log::Error("PlayerPrefs: cannot open the store " + file.string() + " again: " + failure->message);
            OpenMemory("the store could not be opened");
            g_store.fellBackToMemory = true;
            return;
        }
        g_store.readOnly.pending = std::move(held.pending);
        g_store.readOnly.deletedAll = held.deletedAll;
        g_store.readOnly.statements = std::move(held.statements);
        g_store.readOnly.nextTry = held.nextTry;
        return;
    }
    held.connectionReadOnly = false;
    if (WriteHeld(std::move(held))) {
        SayCanSaveAgain(file);
    }
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Close();
    if (file.empty()) {
        // SQLite would make a hidden temporary file of an empty name.
        Log::Error("PlayerPrefs: no store file was given");
        OpenMemory("the store could not be opened");
        g_store.fellBackToMemory = true;
        return;
    }
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    bool isFile = std::filesystem::is_regular_file(file, error);
    // A read-write connection on a file it may not write would open it read-only anyway, and leave
    // companions with the file's read-only mode behind.
    if (isFile && !MayWrite(file)) {
        if (!TryOpenReadOnly(file, g_store)) {
            LogReadOnly(file, "no permission");
            g_store.readOnly.nextTry = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            return;
        }
        g_store = Store{};
    } else {
        RemoveUnwritableShm(file);
    }
    std::optional<OpenFailure> failure = isFile ? TryOpenWritable(file, g_store) : TryOpen(file.string(), false, g_store);
    if (!failure) {
        return;
    }
    if (IsDamage(failure->code) && isFile) {
        std::filesystem::path aside = MoveAside(file);
        if (!aside.empty()) {
            Log::Error("PlayerPrefs: the store " + file.string() + " is damaged (" + failure->message +
                       "); moved it to " + aside.string() + " and started a fresh store");
            failure = TryOpen(file.string(), false, g_store);
            if (!failure) {
                return;
            }
        }
    } else if (isFile && !TryOpenReadOnly(file, g_store)) {
        // A full disk: what is there can still be read.
        LogReadOnly(file, failure->message);
        g_store.readOnly.nextTry = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        return;
    }
    g_store = Store{};
    Log::Error("PlayerPrefs: cannot open the store " + file.string() + ": " + failure->message);
    OpenMemory("the store could not be opened");
    g_store.fellBackToMemory = true;
}

void PlayerPrefs::Close() {
    if (g_store.db == nullptr) {
        return;
    }
    TryWriteAgain(true);
    Commit();
    if (g_store.readOnly.active && (!g_store.readOnly.pending.empty() || g_store.readOnly.deletedAll ||
                                    !g_store.readOnly.statements.empty())) {
        Log::Error("PlayerPrefs: the store " + g_store.path.string() +
                   " could not be written; the changes of this session are lost");
    }
    CloseDb(g_store);
    g_store = Store{};
    g_cannotSaveSaid = false;
}

bool PlayerPrefs::IsOpen() {
    return g_store.db != nullptr && !g_store.path.empty();
}

bool PlayerPrefs::IsReadOnly() {
    return g_store.readOnly.active;
}

bool PlayerPrefs::CanSave() {
    return !g_store.readOnly.active && !g_store.fellBackToMemory;
}

std::filesystem::path PlayerPrefs::Path() {
    return g_store.path;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::optional<Stored> value = Lookup(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text != nullptr ? *text : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write(key, Value(value));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    std::optional<Stored> value = Lookup(key);
    const sqlite3_int64* stored = value ? std::get_if<sqlite3_int64>(&*value) : nullptr;
    if (stored == nullptr) {
        return defaultValue;
    }
    if (*stored < INT_MIN || *stored > INT_MAX) {
        Log::Error("PlayerPrefs: the value of \"" + key + "\" is out of range; using the default");
        return defaultValue;
    }
    return static_cast<int>(*stored);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Write(key, Value(static_cast<sqlite3_int64>(value)));
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Lookup(key).has_value();
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Write(key, std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    WriteDeleteAll();
}

namespace {

// Prepares one statement and binds its values; null (logged) when either fails.
sqlite3_stmt* PrepareBound(sqlite3* db, const std::string& sql, const std::vector<StoreValue>& values) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code != SQLITE_OK || statement == nullptr) {
        Log::Error("PlayerPrefs: cannot prepare \"" + sql + "\": " + Describe(db, code));
        sqlite3_finalize(statement);
        return nullptr;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const StoreValue& value = values[i];
        if (const auto* n = std::get_if<std::int64_t>(&value)) {
            code = sqlite3_bind_int64(statement, index, *n);
        } else if (const auto* d = std::get_if<double>(&value)) {
            code = sqlite3_bind_double(statement, index, *d);
        } else if (const auto* t = std::get_if<std::string>(&value)) {
            code = sqlite3_bind_text(statement, index, t->data(), static_cast<int>(t->size()),
                                     SQLITE_TRANSIENT);
        } else {
            code = sqlite3_bind_null(statement, index);
        }
        if (code != SQLITE_OK) {
            Log::Error("PlayerPrefs: cannot bind value " + std::to_string(index) + " of \"" + sql +
                       "\": " + Describe(db, code));
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    return statement;
}

StoreValue ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return std::string(bytes != nullptr ? bytes : "",
                               static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
        default:
            return std::monostate{};
    }
}

}  // namespace

bool PlayerPrefs::Execute(const std::string& sql, const std::vector<StoreValue>& values) {
    if (g_store.readOnly.active) {
        // Like the preferences' writes, it waits until the file can be written. It is not prepared now: it
        // may name a table that a statement waiting before it makes.
        g_store.readOnly.statements.emplace_back(sql, values);
        return true;
    }
    sqlite3* db = Db();
    if (db == nullptr) {
        return false;
    }
    sqlite3_stmt* statement = PrepareBound(db, sql, values);
    if (statement == nullptr) {
        return false;
    }
    const bool writes = sqlite3_stmt_readonly(statement) == 0;
    if (writes) {
        if (!BeginWrite()) {
            sqlite3_finalize(statement);
            if (g_store.readOnly.active) {
                // The disk refused the transaction: the statement waits with the frame's writes.
                g_store.readOnly.statements.emplace_back(sql, values);
                return true;
            }
            return false;
        }
        // Recorded first: a refused write holds the frame, this statement with it.
        g_store.frameStatements.emplace_back(sql, values);
    }
    int code = sqlite3_step(statement);
    while (code == SQLITE_ROW) {
        code = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    if (code == SQLITE_DONE) {
        return true;
    }
    if (writes && IsRefusal(code)) {
        HoldFrame(Describe(db, code));
        return true;
    }
    if (writes) {
        g_store.frameStatements.pop_back();
    }
    Log::Error("PlayerPrefs: \"" + sql + "\" failed: " + Describe(db, code));
    return false;
}

std::optional<std::vector<StoreRow>> PlayerPrefs::Query(const std::string& sql,
                                                        const std::vector<StoreValue>& values) {
    sqlite3* db = Db();
    if (db == nullptr) {
        return std::nullopt;
    }
    sqlite3_stmt* statement = PrepareBound(db, sql, values);
    if (statement == nullptr) {
        return std::nullopt;
    }
    std::vector<StoreRow> rows;
    const int columns = sqlite3_column_count(statement);
    int code = sqlite3_step(statement);
    while (code == SQLITE_ROW) {
        StoreRow row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            row.push_back(ColumnValue(statement, c));
        }
        rows.push_back(std::move(row));
        code = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) {
        Log::Error("PlayerPrefs: \"" + sql + "\" failed: " + Describe(db, code));
        return std::nullopt;
    }
    return rows;
}

void PlayerPrefs::Save() {
    TryWriteAgain(true);
    Commit();
}

void PlayerPrefs::CommitFrame() {
    TryWriteAgain(false);
    Commit();
}

}  // namespace platform
