/*
 * Brings in the login rewards popup piece by piece and pays the day's reward. `Enter` labels the
 * slots from the save, reveals each part in turn and sets `uiLoaded` last; until then both click
 * handlers return at once. A claim records the day, grants the reward by its type and celebrates
 * on the slot. `SetClaimButtonClaimed` then locks the button and brings in the close button, and
 * it also serves a popup opened after the day was claimed.
 */
#include "game/shop/login/DailyLoginRewardController.h"

#include "engine/ui/graphics/UiParticles.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/HapticManager.h"
#include "game/menus/BattleTab.h"
#include "game/menus/FeatureManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/results/Reveal.h"

namespace {

constexpr float baseStepDuration = 0.4f;
constexpr float backdropAlpha = 0.985f;
constexpr float smallStart = 0.5f;
/// The claim and close buttons are seen whole halfway through their growth.
constexpr float buttonFadeSeconds = baseStepDuration / 2;
constexpr float slotStart = 1.25f;
constexpr float claimSwell = 1.35f;
constexpr float claimedButtonAlpha = 0.65f;
constexpr float blastSeconds = 1.5f;
/// Asked of the chime "Bonus" as each day enters and when one is claimed; it is heard at its own pitch.
constexpr float enteringPitch = 0.7f;
constexpr float claimedPitch = 1.1f;

void Grant(CurrencyAmount reward) {
    const auto [type, amount] = reward;
    RootManager::currencyManager->AddCurrency(type, amount, AnalyticsHelper::CurrencyTransactionType::Daily);
}

void Grant(ArmorType type) {
    const ArmorPresentable& armor = *Gui().GetArmorPresentableFrom(type);
    PlayerPreferences::Instance().AddNewItem(
        ShopItem::Create(armor.uid, armor.ItemType(), DailyLoginRewardController::armorQuality, 0));
}

void Grant(WeaponType type) {
    const WeaponPresentable& weapon = *Gui().GetWeaponPresentableFrom(type);
    PlayerPreferences::Instance().AddNewWeapon(weapon);
    RootManager::featureManager->AddFeatureUnlockAnimation(FeatureManager::AnnouncementOf(weapon));
}

// The slot keeps its old label while it swells and shrinks back; the sound, the blast and the
// claimed look come together after 0.75 s.
void Celebrate(RewardSlot& slot) {
    tween::Sequence(slot)
        .Append(tween::Scale(slot.node(), claimSwell, 0.25f))
        .Append(tween::Scale(slot.node(), 1, 0.5f))
        .Call([&slot] {
            RootManager::audioManager->PlaySfx("Bonus", claimedPitch);
            RootManager::hapticManager->Haptic(HapticPattern::Success);
            Node& blast = slot.node().AddChild("CoinBlast");
            UiParticles::AddTo(blast, "CoinBlast");
            Destroy(blast, blastSeconds);
            slot.SetClaimed();
        });
}

}  // namespace

void DailyLoginRewardController::OnCreate() {
    reveal::Hide(disableAndHideAtStart);
    bg->SetAlpha(0);
    claimButton->SetOnClick([this] { ClaimRewardButtonOnClick(); });
    closeButton->SetOnClick([this] { CloseButtonOnClick(); });
}

Routine DailyLoginRewardController::Enter() {
    constexpr float step = baseStepDuration, half = step / 2, quarter = step / 4;
    const bool isTodayClaimed = BattleTab::IsTodayDailyLoginRewardClaimed();
    SetSlots(isTodayClaimed);
    tween::Fade(bg, backdropAlpha, half);
    co_await Seconds(half);

    reveal::ScaleIn(*headerBg, smallStart, step);
    co_await Seconds(step / 3);
    reveal::TypeIn(*headerTextLine, step);
    co_await Seconds(half);

    // Slots start 0.1 s apart, but each fades in for 0.2 s and scales for 0.4 s, so neighbours
    // overlap. All seven have started within 0.7 s.
    for (const Ref<RewardSlot>& slot : rewards) {
        RootManager::audioManager->PlaySfx("Bonus", enteringPitch);
        reveal::FadeIn(*slot, half);
        tween::Scale(slot->node(), 1, step).From(slotStart);
        co_await Seconds(quarter);
    }

    reveal::ScaleIn(*claimButton, smallStart, step, buttonFadeSeconds);
    // Has to follow the `ScaleIn` above: it kills the tweens on the button's group and sets the
    // dimmed alpha, which a fade started later would override.
    if (isTodayClaimed) SetClaimButtonClaimed();
    co_await Seconds(step);
    uiLoaded = true;
}

void DailyLoginRewardController::SetSlots(bool isTodayClaimed) const {
    const int claimingDay = PlayerPreferences::Instance().GetLoginRewardsClaimingDay();
    // The saved day is the index of the next reward, so once today's is claimed, today lies one
    // before it. With a saved day of 3 and today claimed, indices 0 to 2 show as claimed, 3 as
    // tomorrow and 4 as "DAY 5". If today is unclaimed, 3 is today and 4 is tomorrow.
    const int today = isTodayClaimed ? claimingDay - 1 : claimingDay;
    for (int i = 0; i < dayCount; ++i) {
        const RewardSlot& slot = *rewards[i];
        // Tested first, so a claimed today lands here and the glow stays where it was.
        if (i < claimingDay) {
            slot.SetClaimed();
        } else if (i == today) {
            slot.SetToday();
            todayGlow->MoveInto(slot.node());
            todayGlow->node().SetAsFirstSibling();
            todayGlow->node().SetActive(true);
        } else if (i == today + 1) {
            slot.SetTomorrow();
        } else {
            slot.SetDay(i + 1);
        }
    }
}

void DailyLoginRewardController::ClaimRewardButtonOnClick() {
    if (!uiLoaded) return;
    PlayerPreferences& save = PlayerPreferences::Instance();
    // A negative saved day counts as the first, which keeps the array index from going below zero.
    const int day = std::max(save.GetLoginRewardsClaimingDay(), 0);
    // After the seventh claim the saved day is 7, so nothing more is granted.
    if (day < dayCount && !BattleTab::IsTodayDailyLoginRewardClaimed()) {
        save.SetLoginRewardLastDay(DateTime::UtcNow().DayOfYear());
        save.SetLoginRewardClaimingDay(day + 1);
        if (day == 0) save.SetLoginRewardsStartDate();
        // The visitor picks the `Grant` overload for the type the day holds: currency, armor or
        // weapon.
        std::visit([](auto reward) { Grant(reward); }, rewardOfDay[day]);
        Celebrate(*rewards[day]);
    }
    // Runs even when nothing was granted, because this is what brings in the close button; without
    // it the popup could not be closed.
    SetClaimButtonClaimed();
}

void DailyLoginRewardController::SetClaimButtonClaimed() const {
    claimButton->SetMainText("TODAY CLAIMED");
    claimButton->LockButton();
    claimButton->mainText->SetAlpha(1);
    auto& group = claimButton->node().Get<CanvasGroup>();
    tween::Kill(group);
    group.SetAlpha(claimedButtonAlpha);
    todayGlow->node().SetActive(false);
    Gui().BattleTab_->UpdateDailyBonusButton();
    reveal::ScaleIn(*closeButton, smallStart, baseStepDuration, buttonFadeSeconds);
}

void DailyLoginRewardController::CloseButtonOnClick() {
    if (!uiLoaded) return;
    Destroy(node());
    Gui().BattleTab_->HideDailyBonusIfNecessary();
}
