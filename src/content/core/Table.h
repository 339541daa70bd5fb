#pragma once

#include <vector>

#include "engine/assets/AssetLibrary.h"

/// The rows, in the order written, of a file of assets/tables whose keys are members of an enumeration. Throws
/// `AssetError` for a bad one.
template <class Row, Enumeration Key>
std::vector<Row> ReadTable(std::string_view fileName, Row (*readRow)(Key, const AssetValue&)) {
    const AssetFile file(AssetPath("tables") / fileName);
    std::vector<Row> rows;
    for (const auto& [name, entry] : file.Root().Members()) {
        const std::optional<Key> key = ParseEnum<Key>(name);
        if (!key) entry.Fail("unknown kind");
        rows.push_back(readRow(*key, entry));
    }
    return rows;
}
