#pragma once

/// The player's outfit; each level names one.
enum class PlayerSkinType { Desert, Winter, Jungle, Specops, Swat, Digital };
