#pragma once

/// What a walking character is doing, which decides its animation and how it holds its weapon.
enum class CharState { Idle, Run, Attack };
