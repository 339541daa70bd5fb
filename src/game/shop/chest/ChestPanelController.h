#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/shop/chest/ChestLoot.h"

class ItemContainer;

/// The full screen on which one chest is opened, in real time: a tap shakes it, then it bursts open and pays, and a
/// last tap closes the screen or makes the one for the next chest. `GUIManager::OpenChest` makes it. Closing ends a
/// pause, as the other popups of a run do.
class ChestPanelController : public Behaviour {
public:
    Ref<ParticleEffect> redVfx, orangeVfx, yellowVfx, purpleVfx, blueVfx;
    Ref<ParticleEffect> coinShower, firework, rays, treasureLight, topStars;
    /// Holds the two rows, which receive the rewards' tiles.
    Ref<Node> rewardContainer, currencyRow, armorRow;
    Ref<Node> chest, chestTop, shadow;
    /// By quality.
    std::array<std::string, 3> chestModels;
    /// `bottomText` becomes the counter of the gold.
    Ref<Label> title, bottomText, tapToContinue;
    Ref<AudioSource> music, coins;
    /// `bgSc` is the pattern that scrolls.
    Ref<Image> bg, bgSc, glow;
    Ref<Button> tapListener;

    /// Only the shop's chests take part in the countdown to a legendary one.
    bool isShopChest = true;
    /// Its chests are saved as unopened until each has paid.
    bool isKept = false;
    /// Those that are still to be opened, with this one until it has paid.
    int chestAmount = 1;
    /// What was asked for, until the first frame has applied the countdown.
    ChestRewardQuality chestQuality = ChestRewardQuality::Rare;

    /// Until its closing has handed the pause back.
    bool HoldsTheFight() const { return !hasClosed; }

private:
    /// Of the pattern, at the height of the shake.
    static constexpr float reversedScrollSpeed = -3;

    enum class Stage { Waiting, Shaking, Skippable, Revealed, Open };

    void OnCreate() override;
    void OnFirstFrame() override { Start(Appear()); }
    void OnFrame() override;

    Routine Appear();
    void ProcessTap();
    void Close(bool uiWillOpenAgain);
    Color GetChestOpeningColor() const;
    Tween TweenScrollSpeed(float from, float to, float seconds);
    void PlayMusic() const;
    void StopMusic() const;
    void StopCoins() const;

    // Shake

    Routine OpenChest();
    void ShakeChest(float seconds) const;
    void LightUp(float seconds) const;
    void CountGold(float seconds) const;
    Routine PlayChestVfx(float seconds);
    void Surge(float coinRate, ParticleEffect& burst) const;
    void Jolt(float strength) const;

    // Reveal

    Routine ChestAnimAfterSkip();
    void BurstOpen() const;
    void ChestReward();
    Routine ShowRewards();
    ItemContainer& FlyTileInto(Node& slot) const;

    Stage stage = Stage::Waiting;
    bool hasClosed = false;
    ChestRewardQuality realChestQuality = ChestRewardQuality::Rare;
    ChestLoot loot;
    RoutineHandle shaking, surging;
    Vec3 chestScaleCache{1};
    float timeElapsed = 0;
    float scrollSpeed = 1;
};
