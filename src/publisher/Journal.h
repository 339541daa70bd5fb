#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/assets/Json.h"

/// A file of one JSON object a line that never outgrows its limit: when it is full, the older half goes. Owned by the
/// local publisher. What cannot be written is dropped.
class Journal {
public:
    Journal(std::filesystem::path file, std::size_t byteLimit);

    void Append(const Json& entry);

private:
    void Open();
    void DropOlderHalf();

    std::filesystem::path file;
    std::size_t byteLimit;
    std::ofstream stream;
    std::size_t size = 0;
};
