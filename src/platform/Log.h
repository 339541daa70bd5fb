#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

enum class LogLevel { Info, Warning, Error };

/// The process's log. An error means a fault in the game or its assets: tests and tools fail on any.
/// Warnings and errors go to stderr; information only reaches listeners.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives.
class Listener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(LogLevel, std::string_view);
    Handler handler;
};

}  // namespace Log
