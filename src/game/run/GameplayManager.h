#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "game/run/GameState.h"

class Player;
class PoolController;

struct FloatTextStyle {
    float duration = 1.5f;
    float fontSize = 5;
    bool isRandomOffset = false;
    std::optional<Color> color;
    Node* attachToParent = nullptr;
};

/// Runs a chapter, from building its world to the win or loss. One of the managers.
///
/// TODO: everything but the state that the core services read and count.
class GameplayManager : public Behaviour {
public:
    using Templates = std::map<std::string, Template, std::less<>>;

    Templates prefabs;
    Templates vfxs;
    Ref<PoolController> poolController;

    GameState gameState = GameState::MainMenu;
    bool isWaveActive = false;
    bool isInfiniteWaveActive = false;
    /// Both are empty between runs.
    Ref<Node> world;
    Ref<Player> player;

    int collectedCoins = 0;
    int collectedPremiumCoins = 0;
    int collectedWeaponEssence = 0;
    int numResourcesCollectedInWave = 0;
    int numResourcesCollectedForPiggyBank = 0;

    Event<> OnChapterStartEvent;
    Event<> OnWaveStartEvent;
    Event<> OnWaveEndEvent;
    Event<> OnPlayerEquipmentChanged;

    /// TODO: the factor of the in-run income upgrade.
    float IncomeMultiplier() const { return 1; }
    /// TODO: the wave controller's `enemyChapterHpMultiplier`.
    float EnemyChapterHpMultiplier() const { return 1; }
    /// TODO: run experience and level-ups.
    void GainExp(int) {}
    /// TODO: the tutorial prompts.
    void CheckTutorial() {}
    /// TODO: show the text in the world.
    void FloatText(Vec3, const std::string&, const FloatTextStyle& = {}) {}
    /// At the player and attached to it; nothing without one.
    void FloatTextOnPlayer(const std::string& text, FloatTextStyle style);

private:
    void OnCreate() override;
};
