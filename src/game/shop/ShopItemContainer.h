#pragma once

#include <optional>
#include <string>

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/StackLayout.h"
#include "game/core/economy/CurrencyType.h"
#include "game/core/items/ShopItem.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/shop/chest/ChestContents.h"

class ItemContainer;

/// One offer of the shop or of a popup, for a video or for a price. It takes the payment and grants the reward itself.
/// Fill it only once it has been shown, since its creation hides all that is optional.
class ShopItemContainer : public Behaviour {
public:
    static constexpr int unlimited = -1;
    /// The seconds of game time for which it rests after a video.
    static constexpr float rewardedRefreshDuration = 15;
    static constexpr float attemptsBarWidth = 98;

    enum class ContainerType { None, Rewarded, CurrencySpender };
    enum class ContainerState { None, Refreshing };
    /// The names are part of the videos' placements.
    enum class ContainerRewardType { Currency, Chest, Item };

    struct ContainerReward {
        ContainerRewardType containerRewardType = ContainerRewardType::Currency;
        CurrencyType currencyType = CurrencyType::None;
        int currencyCount = 0;
        ChestRewardQuality chestReward = ChestRewardQuality::Rare;
        ShopItemPtr itemReward;
        /// The number of chests.
        int rewardAmount = 1;
        bool isDailySale = false;
    };

    struct Look {
        std::string title;
        std::string subTitle;
        std::string bottomSubTitle;
        ItemQuality quality = ItemQuality::Rare;
        bool effectsActive = false;
        /// The reward's own tile is shown in place of the template's picture.
        bool autoIcon = true;
        /// Above 0 it is shown on a badge.
        float salePercent = -1;
    };

    Sprite rewardedSprite, giftSprite;
    Ref<Label> title, subTitle, bottomSubTitle, costText, attempts, refreshing, saleText, notificationText;
    Ref<Button> button;
    /// May be absent.
    Ref<Button> containsButton;
    Ref<Image> bgOutline, bg, dotsBg, glow, icon, rewardedIcon;
    /// Holds `costText`.
    Ref<Image> costPlate;
    Ref<ParticleEffect> particles;
    Ref<Node> refreshCover, sale, notification, checkMark, rewardedVisuals;
    Ref<Slider> rewardedAttemptsSlider;
    Ref<StackLayout> sliderLinesHorizontalGroup;
    Template sliderLine;
    Ref<ItemContainer> itemContainer;
    /// Sends a currency's icon to the header.
    Template (*flyingIcon)(std::string sprite) = nullptr;

    // The attempts of a gift and the stock of a daily sale are those of the reward's saved daily counter, which
    // several tiles may share. Any other sale is unlimited.
    void SetRewarded(const Look& look, const ContainerReward& reward, bool isFirstFree);
    void SetCurrencySpender(const Look& look, const ContainerReward& reward, CurrencyAmount price);

    void SetSubTitle(std::string_view text) const;
    void SetUpContainsButton(ChestContents contents) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { HandleRefreshTimer(); }

    // Offer

    void ButtonOnClick();
    void Explain(std::string_view text) const;
    void RewardedOnClick();
    void CurrencySpenderOnClick();
    bool IsNextAttemptFree() const;
    std::optional<DailyRvType> DailyCounter() const;
    void ReadAttempts();
    void ConsumeAttempt();
    void Reward() const;
    void FlyToHeader(CurrencyType currency) const;

    void StartRefreshing(float duration);
    void HandleRefreshTimer();
    void RefreshComplete();
    std::string RefreshText() const;

    // Look

    void HideAll() const;
    void SetDefaults(const Look& look, const ContainerReward& reward);
    void SetEffect(Color color) const;
    void ShowAutoIcon() const;
    void DivideAttemptsBar() const;
    void ShowCost() const;
    void ShowAttempts() const;
    void Notification(bool visible) const { notification->SetActive(visible && attemptsLeft > 0); }
    void AnimateClick() const;

    Vec3 scaleCache{1};
    ContainerType type = ContainerType::None;
    ContainerState state = ContainerState::None;
    ContainerReward containerReward;
    CurrencyAmount cost;
    bool isFirstAttemptFree = false;
    int attemptsLeft = unlimited;
    float refreshEndTime = 0;
};
