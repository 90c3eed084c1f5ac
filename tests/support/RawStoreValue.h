#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/PlayerPrefs.h"

// Writes a value of any SQLite type (an SQL literal: 42, x'00ff', NULL, 'text') under a key of the store
// file through SQLite alone, as another program or a damaged disk could leave it. The open store's pending
// writes are committed first, so that they do not overwrite it.
inline void WriteRawStoreValue(const std::filesystem::path& file, const std::string& key,
                               const std::string& sqlLiteral) {
    platform::PlayerPrefs::Save();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, " + sqlLiteral + ")";
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A text as an SQL literal.
inline std::string SqlText(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return quoted + "'";
}
