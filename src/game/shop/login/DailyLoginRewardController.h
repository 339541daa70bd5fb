#pragma once

#include <array>
#include <variant>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/core/economy/CurrencyType.h"
#include "game/core/items/ItemTypes.h"
#include "game/shop/login/RewardSlot.h"
#include "game/ui/widgets/ButtonController.h"

/// The popup of the seven login rewards. Each UTC day gives the next one, however many days were missed. The battle
/// tab makes it; it can be closed once the day's reward is claimed.
class DailyLoginRewardController : public Behaviour {
public:
    using Reward = std::variant<CurrencyAmount, ArmorType, WeaponType>;
    static constexpr int dayCount = 7;
    static constexpr ItemQuality armorQuality = ItemQuality::Rare;
    static constexpr std::array<Reward, dayCount> rewardOfDay{
        CurrencyAmount{CurrencyType::Gold, 2500},
        ArmorType::MediumBoots,
        ArmorType::MediumHelmet,
        ArmorType::MediumPants,
        ArmorType::MediumVest,
        CurrencyAmount{CurrencyType::WeaponEssence, 50},
        WeaponType::Awp,
    };

    Ref<Image> bg;
    /// The title with its ribbon.
    Ref<CanvasGroup> headerBg;
    Ref<Label> headerTextLine;
    /// These and the slots each fade as a group.
    Ref<ButtonController> claimButton, closeButton;
    std::array<Ref<RewardSlot>, dayCount> rewards;
    /// Moves into the slot that can be claimed, behind its other parts.
    Ref<UiRect> todayGlow;
    std::vector<Ref<Node>> disableAndHideAtStart;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Enter()); }

    Routine Enter();
    void SetSlots(bool isTodayClaimed) const;
    void ClaimRewardButtonOnClick();
    void CloseButtonOnClick();
    void SetClaimButtonClaimed() const;

    bool uiLoaded = false;
};
