#pragma once

#include <exception>
#include <string_view>

#include "platform/Log.h"

/// Runs game code on the engine's behalf. What it throws is logged as an error, so one fault never ends a run.
template <class Action>
void Guarded(std::string_view what, Action&& action) {
    try {
        action();
    } catch (const std::exception& fault) {
        Log::Error("{}: {}", what, fault.what());
    }
}
