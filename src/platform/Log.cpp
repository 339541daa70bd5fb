/*
 * Prints warnings and errors, then hands each line to the living listeners, which enter and leave
 * a shared list by themselves.
 */
#include "platform/Log.h"

#include <cstdio>
#include <vector>

namespace Log {
namespace {

// Made at first use, so it is ready even for a listener built during static initialization.
std::vector<Listener*>& Listeners() {
    static std::vector<Listener*> listeners;
    return listeners;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    if (level != LogLevel::Info) fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", text);
    for (Listener* listener : Listeners()) listener->handler(level, text);
}

Listener::Listener(Handler handler) : handler(std::move(handler)) {
    Listeners().push_back(this);
}

Listener::~Listener() {
    std::erase(Listeners(), this);
}

}  // namespace Log
