#pragma once

#include <stdexcept>

/// Something outside the game keeps it from starting. The text is one line, written for the player.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
