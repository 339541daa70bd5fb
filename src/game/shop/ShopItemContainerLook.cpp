/*
 * Draws the shop tile: its colours, texts, badges, attempts bar and press animation. SetDefaults
 * first hides every optional part and then switches on what the look asks for, so a tile can be
 * filled again without traces of the previous offer. ShowCost and ShowAttempts add the parts that
 * depend on the kind of offer, and they read the cost, type and attemptsLeft that the offer logic
 * must have set before.
 */
#include <fmt/core.h>

#include "engine/math/Format.h"
#include "engine/tween/Tween.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/menus/inventory/ItemContainer.h"
#include "game/shop/ShopItemContainer.h"
#include "game/ui/GUIManager.h"

using TolmoExtensions::Brightness;

namespace {

constexpr Color defaultBaseColor{0.22f, 0.5f, 0.75f, 1};
constexpr Color goldenBaseColor{0.975f, 0.75f, 0.42f, 1};
constexpr Color defaultTitleColor{1, 0.875f, 0.525f, 1};
constexpr float glowAlpha = 0.85f;
constexpr int attemptsMax = BestAdManager::MAX_DAILY_RV_COUNT;

constexpr float pressedScale = 0.9f;
constexpr float pressSeconds = 0.1f;

void ShowUnlessEmpty(Label& label, std::string_view text) {
    // An inactive label takes no part in the layout, whereas an empty one that stayed active still
    // might.
    label.node().SetActive(!text.empty());
    label.SetText(text);
}

}  // namespace

void ShopItemContainer::HideAll() const {
    for (const Ref<Node>& part : {refreshCover, sale, notification, checkMark, rewardedVisuals}) part->SetActive(false);
    for (const Ref<Behaviour>& part : std::initializer_list<Ref<Behaviour>>{
             subTitle, bottomSubTitle, costPlate, particles, glow, itemContainer, containsButton}) {
        // The contents button is optional, so a null entry is skipped.
        if (part) part->node().SetActive(false);
    }
}

void ShopItemContainer::SetDefaults(const Look& look, const ContainerReward& reward) {
    HideAll();
    // Stored before ShowAutoIcon, which reads the reward from the member.
    containerReward = reward;

    // One base colour tints the outline, the dots and the darkened background. Only legendary
    // offers are golden, while the title's colour follows the quality more finely.
    const Color base = look.quality == ItemQuality::Legendary ? goldenBaseColor : defaultBaseColor;
    const Color titleColor =
        look.quality == ItemQuality::Common ? defaultTitleColor : Gui().GetTextColorForWeaponRank(look.quality);
    bg->SetColor(Brightness(base, 0.5f));
    dotsBg->SetColor(base.WithAlpha(0.5f));
    bgOutline->SetColor(base);
    title->SetColor(titleColor);
    title->SetText(look.title);
    SetSubTitle(look.subTitle);
    ShowUnlessEmpty(*bottomSubTitle, look.bottomSubTitle);

    if (look.effectsActive) SetEffect(Brightness(titleColor, 2));
    if (look.autoIcon) ShowAutoIcon();
    // The default of -1 fails this test, and the badge stays as HideAll left it.
    if (look.salePercent > 0) {
        sale->SetActive(true);
        saleText->SetText(FormatNumber(look.salePercent) + "% Off");
    }
}

void ShopItemContainer::SetSubTitle(std::string_view text) const {
    ShowUnlessEmpty(*subTitle, text);
}

void ShopItemContainer::SetEffect(Color color) const {
    glow->node().SetActive(true);
    glow->SetColor(color.WithAlpha(glowAlpha));
    particles->node().SetActive(true);
    particles->SetColor(color);
}

void ShopItemContainer::ShowAutoIcon() const {
    // The picture and the item tile stand for the same reward, so only one of them is shown.
    icon->node().SetActive(false);
    itemContainer->node().SetActive(true);
    const ContainerReward& reward = containerReward;
    switch (reward.containerRewardType) {
        case ContainerRewardType::Item: return itemContainer->SetItem(*reward.itemReward, 1);
        case ContainerRewardType::Chest: return itemContainer->SetItem(reward.chestReward, 1);
        case ContainerRewardType::Currency: return itemContainer->SetItem(reward.currencyType, reward.currencyCount);
    }
}

void ShopItemContainer::DivideAttemptsBar() const {
    rewardedAttemptsSlider->SetMax(attemptsMax);
    // Lines from an earlier filling are removed at once, because the loop ends only when the
    // number of children has really fallen to 0.
    Node& lines = sliderLinesHorizontalGroup->node();
    while (lines.ChildCount() > 0) DestroyNow(lines.Child(0));
    // Dividers stand between attempts, so there is one fewer than the maximum: 5 attempts would
    // need 4 lines.
    for (int i = 1; i < attemptsMax; ++i) Instantiate(sliderLine, {.parent = &lines});
    // With a maximum of 5 the spacing would be (98 - 5) / 5 = 18.6. The width is a float, so the
    // fraction is kept.
    sliderLinesHorizontalGroup->SetSpacing((attemptsBarWidth - attemptsMax) / attemptsMax);
}

void ShopItemContainer::ShowCost() const {
    costPlate->node().SetActive(true);
    const bool isGold = cost.type == CurrencyType::Gold;
    costPlate->SetSprite(Gui().GetButtonSpriteFor(isGold ? ButtonAppearances::Yellow : ButtonAppearances::Blue));
    const auto* currency = RootManager::currencyManager->GetCurrencyData(cost.type);
    costText->SetText(fmt::format("{} {}", currency->InlineIcon(), cost.amount));
}

void ShopItemContainer::ShowAttempts() const {
    // A gift shows its count even at 0. Of the paid offers only a sold-out one changes, since an
    // unlimited one holds -1 and matches neither branch.
    if (type == ContainerType::Rewarded) {
        notificationText->SetText(std::to_string(attemptsLeft));
        attempts->SetText(fmt::format("{} / {}", attemptsLeft, attemptsMax));
        rewardedAttemptsSlider->SetValue(static_cast<float>(attemptsLeft));
        rewardedIcon->SetSprite(IsNextAttemptFree() ? giftSprite : rewardedSprite);
    } else if (attemptsLeft == 0) {
        // The check mark takes the place of the price, and the discount goes with it.
        checkMark->SetActive(true);
        costPlate->node().SetActive(false);
        sale->SetActive(false);
    }
}

void ShopItemContainer::AnimateClick() const {
    // A quick second press may find the tile half shrunk, so the running animation is dropped and
    // the scale put back before the new one starts.
    tween::Kill(node());
    // The tint is completed and not just stopped, so that the background has its true colour when
    // it is read below. A half-darkened colour would otherwise become the new target, and repeated
    // presses would leave the tile darker.
    tween::Complete(bg);
    node().SetLocalScale(scaleCache);
    tween::Sequence(node())
        .Append(tween::Scale(node(), scaleCache * pressedScale, pressSeconds))
        .Append(tween::Scale(node(), scaleCache, pressSeconds).Eased(Ease::OutBack));
    const Color color = bg->GetColor();
    // Lasts as long as the two scale steps together, 0.2 seconds.
    tween::Tint(bg, color, 2 * pressSeconds).From(Brightness(color, 0.5f));
}
