#pragma once

#include <optional>

#include "engine/prefs/Store.h"

/// The browser's store: the save and its backup are one JSON text each in `localStorage`, so that a commit is a
/// single write.
class BrowserStore final : public Store {
public:
    /// A save that cannot be read is set aside and the backup takes its place.
    PrefValues Load() override;
    void Commit(const PrefValues& values, const PrefKeys& changed) override;
    PrefValues LoadBackup() override;
    void SaveBackup(const PrefValues& values) override;

private:
    /// The text of an unreadable save, until it has been set aside. Nothing is written over it before that.
    std::optional<std::string> damaged;
};
