/*
 * Wraps one SQLite connection that reads the whole table into a map and writes chosen keys in one
 * transaction. Result codes go through Check, which throws DamagedDatabase for a file that must be
 * replaced and a plain StoreError for other trouble. Statements are local to the methods that use
 * them, so they are finalized before the connection closes, as `sqlite3_close` requires.
 */
#include "engine/prefs/PrefsDatabase.h"

#include <utility>

#include <sqlite3.h>

namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    // The pointer is null for SQL NULL and for an empty value, and both give an empty text. The
    // size is asked for afterwards because fetching the pointer may convert the value.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

/// What is no number of ours is kept as text, which every reader of numbers takes for absent.
PrefValue ColumnValue(sqlite3_stmt* row, int column) {
    // The type has to be read first, since it is undefined once a column has been converted.
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
    // An integer such as 3000000000 does not fit in 32 bits and falls through to become the text
    // "3000000000".
    if (type == SQLITE_INTEGER && std::in_range<std::int32_t>(sqlite3_column_int64(row, column))) {
        return sqlite3_column_int(row, column);
    }
    return ColumnText(row, column);
}

int Bind(sqlite3_stmt* statement, int index, std::int32_t value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view value) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // step that uses it.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, Mode mode) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &opened, flags, nullptr);
    // SQLite usually gives a handle even when opening fails; it is owned before the check so that
    // it supplies the message and is closed.
    connection.reset(opened);
    Check(result);
    // SQLite may quietly open a protected file for reading only, which would otherwise show at the
    // first write.
    if (sqlite3_db_readonly(opened, "main") == 1) throw StoreError("the file is read-only");
    // Fails if the table exists, so Create needs a fresh file. `value` has no declared type, so
    // numbers and texts are stored as they are bound.
    if (mode == Mode::Create) Execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
}

void PrefsDatabase::UseWriteAheadLog() {
    // Emptying the log waits for the disk, which can cost a frame, so it may first grow to 16 MB.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 4000");
}

void PrefsDatabase::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || ColumnText(check.get(), 0) != "ok") throw DamagedDatabase("its pages do not add up");
    // Compiling the query is enough to prove that the table and both columns exist; no row is
    // read.
    Prepare("SELECT key, value FROM prefs");
}

PrefValues PrefsDatabase::ReadAll() {
    PrefValues values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    return values;
}

void PrefsDatabase::Write(const PrefValues& values, const PrefKeys& keys) {
    try {
        Execute("BEGIN");
        // Updating a row in place leaves the index alone: it logs less than half the pages of replacing it.
        const Statement insert =
            Prepare("INSERT INTO prefs VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
        for (const std::string_view key : keys) {
            Check(Bind(insert.get(), 1, key));
            // Each key must be present in `values`, as the result of the search is used unchecked.
            std::visit([&](const auto& value) { Check(Bind(insert.get(), 2, value)); }, values.find(key)->second);
            Step(insert);
            sqlite3_reset(insert.get());
        }
        Execute("COMMIT");
    } catch (const StoreError&) {
        // Its result is ignored because SQLite may already have rolled back, and a second throw
        // would hide the first error.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void PrefsDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

bool PrefsDatabase::Step(const Statement& statement) {
    // Row and done are both successes but differ from SQLITE_OK, so they must not reach Check.
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

void PrefsDatabase::Check(int result) {
    if (result == SQLITE_OK) return;
    const char* problem = sqlite3_errmsg(connection.get());
    // Our statements are fixed, so a general error can only mean that the file lacks our table.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR) throw DamagedDatabase(problem);
    throw StoreError(problem);
}
