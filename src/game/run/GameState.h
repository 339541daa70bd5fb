#pragma once

/// Whatever must not act outside a live run tests for `InGame`. `LevelMenu` holds while a popup is open.
enum class GameState { MainMenu, InGame, DeadStage, WinStage, LevelMenu };
