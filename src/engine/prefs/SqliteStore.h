#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs/Store.h"
#include "platform/FolderLock.h"

class PrefsDatabase;

/// The desktop's store: "save.db" and "backup.db" in a data folder that it keeps to itself while it lives.
class SqliteStore final : public Store {
public:
    /// Makes the folder if need be. A save that cannot be read is set aside and the backup takes its place.
    /// Throws `LaunchError` when the folder cannot be written or another copy of the game is using it.
    explicit SqliteStore(const std::filesystem::path& dataFolder);
    ~SqliteStore() override;

    PrefValues Load() override;
    void Commit(const PrefValues& values, const PrefKeys& changed) override;
    PrefValues LoadBackup() override;
    void SaveBackup(const PrefValues& values) override;

private:
    void Open();
    void ReplaceDamagedSave(std::string_view problem);

    FolderLock lock;
    std::filesystem::path saveFile;
    std::filesystem::path backupFile;
    std::unique_ptr<PrefsDatabase> database;
};
