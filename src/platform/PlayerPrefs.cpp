#include "platform/PlayerPrefs.h"

#include "platform/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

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

struct Store {
    sqlite3* db = nullptr;
    Statements statements;
    std::filesystem::path path;  // empty for the memory store
    bool inTransaction = false;
};

Store g_store;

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
std::optional<OpenFailure> TryOpen(const std::string& name, bool memory, Store& store) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
    if (!memory) {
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
        std::optional<std::string> check = RunFixed(db, "PRAGMA quick_check", code);
        if (code != SQLITE_OK) {
            return fail(code);
        }
        if (check != "ok") {
            return failWith(SQLITE_CORRUPT, "integrity check failed: " + check.value_or("no answer"));
        }
    }
    RunFixed(db, kCreateTable, code);
    if (code != SQLITE_OK) {
        return fail(code);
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
        return true;
    }
    if (sqlite3_get_autocommit(g_store.db) != 0) {
        // SQLite rolled the transaction back itself (disk full, I/O error): those writes are gone.
        g_store.inTransaction = false;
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
        Log::Error("PlayerPrefs: cannot start a write: " + Describe(db, code));
        return false;
    }
    g_store.inTransaction = true;
    return true;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Runs a bound write statement and resets it; false (logged) when it fails.
bool StepWrite(sqlite3_stmt* statement, const char* what, const std::string& key) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
        ReportFailure(what, key, code);
        return false;
    }
    return true;
}

// Reads the stored value of a key into the visitor while the statement holds its row.
template <class Visit>
void Read(const std::string& key, Visit&& visit) {
    sqlite3* db = Db();
    if (db == nullptr) {
        return;
    }
    sqlite3_stmt* statement = g_store.statements.get;
    BindKey(statement, key);
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        visit(statement);
    } else if (code != SQLITE_DONE) {
        ReportFailure("reading", key, code);
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Close();
    if (file.empty()) {
        // SQLite would make a hidden temporary file of an empty name.
        Log::Error("PlayerPrefs: no store file was given");
        OpenMemory("the store could not be opened");
        return;
    }
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    std::optional<OpenFailure> failure = TryOpen(file.string(), false, g_store);
    if (!failure) {
        return;
    }
    bool isFile = std::filesystem::is_regular_file(file, error);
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
    }
    Log::Error("PlayerPrefs: cannot open the store " + file.string() + ": " + failure->message);
    OpenMemory("the store could not be opened");
}

void PlayerPrefs::Close() {
    if (g_store.db == nullptr) {
        return;
    }
    Commit();
    Finalize(g_store.statements);
    sqlite3_close_v2(g_store.db);
    g_store = Store{};
}

bool PlayerPrefs::IsOpen() {
    return g_store.db != nullptr && !g_store.path.empty();
}

std::filesystem::path PlayerPrefs::Path() {
    return g_store.path;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string value = defaultValue;
    Read(key, [&](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 0) == SQLITE_TEXT) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value.assign(reinterpret_cast<const char*>(text),
                         static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        }
    });
    return value;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (!BeginWrite()) {
        return;
    }
    sqlite3_stmt* statement = g_store.statements.set;
    BindKey(statement, key);
    sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    StepWrite(statement, "writing", key);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    int value = defaultValue;
    Read(key, [&](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 0) != SQLITE_INTEGER) {
            return;
        }
        sqlite3_int64 stored = sqlite3_column_int64(statement, 0);
        if (stored < INT_MIN || stored > INT_MAX) {
            Log::Error("PlayerPrefs: the value of \"" + key + "\" is out of range; using the default");
            return;
        }
        value = static_cast<int>(stored);
    });
    return value;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    if (!BeginWrite()) {
        return;
    }
    sqlite3_stmt* statement = g_store.statements.set;
    BindKey(statement, key);
    sqlite3_bind_int64(statement, 2, value);
    StepWrite(statement, "writing", key);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    bool found = false;
    Read(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (!BeginWrite()) {
        return;
    }
    sqlite3_stmt* statement = g_store.statements.remove;
    BindKey(statement, key);
    StepWrite(statement, "deleting", key);
}

void PlayerPrefs::DeleteAll() {
    if (!BeginWrite()) {
        return;
    }
    StepWrite(g_store.statements.removeAll, "deleting", "every key");
}

void PlayerPrefs::Save() {
    Commit();
}

void PlayerPrefs::CommitFrame() {
    Commit();
}

}  // namespace platform
