/*
 * Appends entries to a file, flushing each one, and counts the bytes so that the limit needs no
 * look at the disk.
 */
#include "publisher/Journal.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"

Journal::Journal(std::filesystem::path file, std::size_t byteLimit) : file(std::move(file)), byteLimit(byteLimit) {
    Open();
}

void Journal::Append(const Json& entry) {
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // `DropOlderHalf` keeps less than half the limit, so an entry of up to half fits after it.
    if (line.size() > byteLimit / 2) return;
    if (size + line.size() > byteLimit) DropOlderHalf();
    // After a failed write the stream would ignore all later ones until its error state is
    // cleared.
    stream.clear();
    stream << line << std::flush;
    size += line.size();
}

void Journal::Open() {
    stream = std::ofstream(file, std::ios::binary | std::ios::app);
    std::error_code error;
    const std::uintmax_t existing = std::filesystem::file_size(file, error);
    size = error ? 0 : static_cast<std::size_t>(existing);
}

void Journal::DropOlderHalf() {
    const std::string text = files::Read(file).value_or("");
    // Cutting after a newline keeps whole lines: with a limit of 100, a text of 90 bytes is
    // searched from byte 40.
    const std::size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), byteLimit / 2));
    files::Write(file, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
    Open();
}
