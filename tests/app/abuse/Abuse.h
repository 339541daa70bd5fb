#pragma once

#include <initializer_list>
#include <string_view>

#include "drive/Fingers.h"

enum class Career { New, Middle, Late };

/// Before the launch. The late player is rich, owns the starter weapon alone and has reached one of the later chapters.
void InstallSave(HeadlessGame& game, Career career, Random& random);

/// "standard" or "infinite".
RemoteConfig ShippedConfig(std::string_view name);

/// Taps one of the buttons that can be pressed now and whose name begins with one of these. False when there is none.
bool TapAnyOf(std::initializer_list<std::string_view> names, Fingers& fingers, Random& random);

/// Plays the same rough game for the same random numbers: a spell of the monkey, then one of the bot, and now and then
/// a sudden win, a sudden death, a jump of the date or a restart. Takes about a minute of the game's time.
void PlayRoughly(HeadlessGame& game, Random& random);

/// Leaves whatever is open or under way by the buttons that a player would try. False when the menu is not reached.
bool ReturnToMenu(HeadlessGame& game, Random& random);
/// From the menu, after waiting for energy. False when no chapter gets going.
bool StartChapter(HeadlessGame& game, Random& random);
