/*
 * Lists the modes that the game's interface can be in.
 */
#pragma once

enum class UIState { Preload, MainMenu, InGame, FailLevel, SuccessLevel, LevelMenu, Revive };
