/*
 * Builds one row for each upgrade won and opens the rows one after another in real time, since the
 * game is paused meanwhile. Closing is refused for a fixed time, then tells the owner, if there is
 * one, before the popup goes.
 */
#include "game/ui/lucky/UpgradeRewardPopUp.h"

#include "engine/ui/UiTweens.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/lucky/LuckyDropController.h"
#include "game/ui/widgets/PopIn.h"

namespace {

constexpr float firstRowDelay = 0.5f;
constexpr float rowGap = 0.25f;
constexpr float lockedSeconds = 1.5f;

}  // namespace

// Keeps the size from the layout before taking the width away, because Appear grows the row back
// to it.
void UpgradeRewardDisplay::OnCreate() {
    sizeDeltaCache = rect->SizeDelta();
    rect->SetSizeDelta({0, sizeDeltaCache.y});
}

void UpgradeRewardDisplay::SetUp(Sprite iconSet, std::string_view titleSet, std::string_view descSet) const {
    icon->SetSprite(iconSet);
    title->SetText(titleSet);
    desc->SetText(descSet);
}

void UpgradeRewardDisplay::Appear() const {
    openerVfx->Play();
    RootManager::audioManager->PlaySfx("Bonus");
    tween::Resize(rect, sizeDeltaCache, 0.75f).Eased(Ease::OutBack);
}

void UpgradeRewardPopUp::SetUp(std::span<const WonUpgrade> upgrades) {
    tween::Fade(bg, bg->Alpha(), 0.25f).From(0).Delay(0.25f);
    PopIn(done->node(), 0.5f, 0.5f);
    float delay = firstRowDelay;
    for (const WonUpgrade& upgrade : upgrades) {
        const SkillSetting& skill = Gameplay().upgradeUi->SettingOf(upgrade.type);
        auto& row = Instantiate<UpgradeRewardDisplay>(displayPrefab, {.parent = &*container});
        row.SetUp(skill.skillIcon, skill.skillName, upgrade.description);
        // Rows open at 0.5, 0.75, 1 s and so on; a fifth starts at 1.5 s, just as closing becomes
        // possible.
        CallAfter(row, [&row] { row.Appear(); }, delay, inRealTime);
        delay += rowGap;
    }
    CallAfter(*this, [this] { skipPrevention = false; }, lockedSeconds, inRealTime);
}

void UpgradeRewardPopUp::Close() {
    // A second tap while the node awaits destruction must not tell the owner twice.
    if (skipPrevention || node().IsDestroyPending()) return;
    if (owner) owner->RewardsPopUpClosed();
    Destroy(node());
}
