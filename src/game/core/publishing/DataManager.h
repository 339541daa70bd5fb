#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Event.h"
#include "game/core/publishing/SavedValue.h"

/// The values that the publisher's reports expect of every game, under the keys "QO_...". Analytics read three of
/// them; the player's real balances and options are in `PlayerPreferences`. A service: `Service<DataManager>()`.
class DataManager {
public:
    Event<> OnSoftChanged;
    Event<> OnHardChanged;
    Event<> OnGameplayLevelChanged;
    Event<> OnPlayerLevelChanged;
    Event<> OnEnableMusicChanged;
    Event<> OnEnableSFXChanged;
    Event<> OnEnableHapticChanged;

    SavedInt SpentSoft{"QO_SpentSoft", 0, true};
    SavedInt SpentHard{"QO_SpentHard", 0, true};
    SavedInt GameplayLevel{"QO_GameplayLevel", 0, true, Raising(OnGameplayLevelChanged)};
    SavedInt PlayerLevel{"QO_PlayerLevel", 0, true, Raising(OnPlayerLevelChanged)};
    SavedString Pseudo{"QO_PlayerPseudo", "Player#" + std::to_string(CosmeticRng().Range(10, 9998)), true};
    SavedBool EnableMusic{"QO_EnableMusic", true, true, Raising(OnEnableMusicChanged)};
    SavedBool EnableSFX{"QO_EnableSFX", true, true, Raising(OnEnableSFXChanged)};
    SavedBool EnableHaptic{"QO_EnableHaptic", true, true, Raising(OnEnableHapticChanged)};

    int Soft() { return _soft; }
    int Hard() { return _hard; }

private:
    static std::function<void()> Raising(const Event<>& event) {
        return [&event] { event.Raise(); };
    }

    SavedInt _soft{"QO_Cur_Soft", 0, true, Raising(OnSoftChanged)};
    SavedInt _hard{"QO_Cur_Hard", 0, true, Raising(OnHardChanged)};
};
