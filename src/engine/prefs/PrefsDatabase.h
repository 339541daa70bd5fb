#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/Store.h"

struct sqlite3;
struct sqlite3_stmt;

/// The file is there, but is not a sound database of ours.
class DamagedDatabase : public StoreError {
public:
    using StoreError::StoreError;
};

/// One SQLite file with a table of keys and values, for `SqliteStore`. Every operation throws `StoreError` on failure.
class PrefsDatabase {
public:
    enum class Mode { Create, OpenExisting };

    PrefsDatabase(const std::filesystem::path& file, Mode mode);

    /// Commits then cost one append each, and a kill at any moment loses no finished one.
    void UseWriteAheadLog();
    void CheckIntegrity();
    PrefValues ReadAll();
    void Write(const PrefValues& values, const PrefKeys& keys);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    bool Step(const Statement& statement);
    void Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
