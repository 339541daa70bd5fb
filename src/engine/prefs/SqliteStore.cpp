/*
 * Keeps the save and its backup as two SQLite files in one folder. The constructor creates a
 * missing save and opens it; a damaged one is copied aside, rebuilt from the backup and opened
 * again. Load and Commit then share that one connection, while the backup is opened just for the
 * length of a call.
 */
#include "engine/prefs/SqliteStore.h"

#include "engine/prefs/PrefsDatabase.h"
#include "platform/LaunchError.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {

/// SQLite keeps these beside a database; one left over from another file would be played into the new one.
constexpr std::array companionSuffixes{"-wal", "-shm", "-journal"};

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

void RemoveCompanions(const fs::path& file) {
    for (const char* suffix : companionSuffixes) fs::remove(WithSuffix(file, suffix));
}

/// Builds the file under another name first, so that it appears whole or not at all.
void WriteDatabase(const fs::path& file, const PrefValues& values) {
    PrefKeys keys;
    for (const auto& entry : values) keys.emplace_back(entry.first);
    try {
        const fs::path draft = WithSuffix(file, ".new");
        // A draft left by an interrupted attempt would make the creation of the table fail.
        fs::remove(draft);
        RemoveCompanions(draft);
        // The temporary closes its connection at the end of this statement, so the draft is
        // finished before it is renamed.
        PrefsDatabase(draft, PrefsDatabase::Mode::Create).Write(values, keys);
        // Must come before the rename, or a kill between the two would leave the old log beside
        // the new file.
        RemoveCompanions(file);
        fs::rename(draft, file);
    } catch (const fs::filesystem_error& fault) {
        // Callers such as Prefs::KeepBackup catch StoreError, not file system errors.
        throw StoreError(fault.code().message());
    }
}

fs::path UnusedNameForDamaged(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = WithSuffix(file, fmt::format(".damaged-{}", number));
        if (!fs::exists(name)) return name;
    }
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& dataFolder)
    : lock(dataFolder), saveFile(dataFolder / "save.db"), backupFile(dataFolder / "backup.db") {
    try {
        if (!fs::exists(saveFile)) WriteDatabase(saveFile, {});
        try {
            Open();
        } catch (const DamagedDatabase& fault) {
            // Only damage leads here. Other failures, such as a file in use, leave the save
            // untouched and end the launch, as does a second failure to open.
            ReplaceDamagedSave(fault.what());
            Open();
        }
    } catch (const std::runtime_error& fault) {
        throw LaunchError(fmt::format("cannot use the save {}: {}", saveFile.string(), fault.what()));
    }
}

// Defined here because PrefsDatabase is incomplete in the header. Members go in reverse order, so
// the database closes before the folder is unlocked.
SqliteStore::~SqliteStore() = default;

PrefValues SqliteStore::Load() {
    return database->ReadAll();
}

void SqliteStore::Commit(const PrefValues& values, const PrefKeys& changed) {
    database->Write(values, changed);
}

PrefValues SqliteStore::LoadBackup() {
    try {
        return PrefsDatabase(backupFile, PrefsDatabase::Mode::OpenExisting).ReadAll();
    } catch (const StoreError&) {
        return {};
    }
}

void SqliteStore::SaveBackup(const PrefValues& values) {
    WriteDatabase(backupFile, values);
}

void SqliteStore::Open() {
    auto opened = std::make_unique<PrefsDatabase>(saveFile, PrefsDatabase::Mode::OpenExisting);
    opened->CheckIntegrity();
    opened->UseWriteAheadLog();
    // Set only after the checks pass; a failed attempt has closed its connection before the file
    // is replaced.
    database = std::move(opened);
}

void SqliteStore::ReplaceDamagedSave(std::string_view problem) {
    // Copied, not moved: were the game killed with no save in place, the next launch would start anew.
    const fs::path aside = UnusedNameForDamaged(saveFile);
    fs::copy_file(saveFile, aside);
    // The log may hold commits that the main file lacks. It has to move before WriteDatabase,
    // which deletes it.
    if (const fs::path log = WithSuffix(saveFile, "-wal"); fs::exists(log)) fs::rename(log, WithSuffix(aside, "-wal"));
    WriteDatabase(saveFile, LoadBackup());
    Log::Warning("the save could not be read ({}); it is kept as {} and the last backup takes its place", problem,
                 aside.string());
}
