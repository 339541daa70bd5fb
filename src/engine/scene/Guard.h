#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/Log.h"

/// What the exception that is being handled says of itself. Call it only inside a `catch`.
inline std::string CurrentFault() {
    try {
        throw;
    } catch (const std::exception& fault) {
        return fault.what();
    } catch (...) {
        // Game code may throw anything; the run must go on all the same.
        return "a fault that is no exception";
    }
}

/// Runs game code on the engine's behalf. What it throws is logged as an error, so one fault never ends a run.
template <class Action>
void Guarded(std::string_view what, Action&& action) {
    try {
        action();
    } catch (...) {
        Log::Error("{}: {}", what, CurrentFault());
    }
}
