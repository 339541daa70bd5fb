/*
 * Builds the daily login popup: a header, one slot for each reward day, a glow for today's slot
 * and two buttons. Each slot takes its picture, text and tile colour from the reward table, where
 * `std::visit` picks the LookOf overload for the kind of reward. The parts that change later are
 * stored in the controller, which also gets a list of nodes to hide at the start. The currency and
 * GUI managers have to be ready beforehand, because the slots read icons and names from them while
 * being built.
 */
#include "content/kit/Kit.h"
#include "content/rewards/RewardScreens.h"
#include "content/ui/RewardLight.h"
#include "engine/math/Format.h"
#include "engine/tween/LoopingTween.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/shop/login/DailyLoginRewardController.h"
#include "game/ui/GUIManager.h"

namespace {

using Popup = DailyLoginRewardController;

constexpr int columns = 3;
constexpr Vec2 slotSize{174, 204};
constexpr Vec2 slotPitch = slotSize + 14.0f;
constexpr float firstRowY = 200;

struct Look {
    Sprite picture;
    std::string info;
    kit::TileColor color;
};

Look LookOf(CurrencyAmount reward) {
    const auto [type, amount] = reward;
    return {RootManager::currencyManager->GetCurrencyData(type)->currencyIcon, FormatGrouped(amount),
            kit::TileColor::Violet};
}

Look LookOf(ArmorType type) {
    const ArmorPresentable& armor = *Gui().GetArmorPresentableFrom(type);
    // The cast uses the quality's number as a tile colour, so the two enums have to keep matching
    // orders. The presentable is used without a check, so an armor in the reward table needs one.
    return {armor.icon, armor.name, static_cast<kit::TileColor>(Popup::armorQuality)};
}

Look LookOf(WeaponType type) {
    const WeaponPresentable& weapon = *Gui().GetWeaponPresentableFrom(type);
    return {weapon.icon, weapon.name, kit::TileColor::Legendary};
}

/// The last day has a row to itself.
RewardSlot& AddSlot(Node& root, int day) {
    const bool isLast = day == Popup::dayCount - 1;
    // The last slot is as wide as a full row: 174 + 2 * 188 = 550, the same as three slots with
    // two gaps of 14.
    const Vec2 size = slotSize + Vec2(isLast ? 2 * slotPitch.x : 0, 0);
    // `day` counts from 0: day 4 gives row 1 and column 1, so its middle is {0, 200 - 218} = {0,
    // -18}. The last day is centred whatever its column, so it has to be the first of its row, as
    // it is with 7 days; otherwise it would overlap its neighbours.
    const int row = day / columns, column = day % columns;
    const Vec2 center{isLast ? 0 : slotPitch.x * static_cast<float>(column - 1),
                      firstRowY - slotPitch.y * static_cast<float>(row)};
    Node& node = kit::Group(root, "Day" + std::to_string(day + 1), at::Center(size, center)).node();
    auto& slot = node.Add<RewardSlot>();

    const Look look = std::visit([](auto reward) { return LookOf(reward); }, Popup::rewardOfDay[day]);
    kit::Icon(node, kit::SpriteName("tile", look.color), {.name = "Tile"});
    if (isLast) {
        AddSunburst(node, colors::white.WithAlpha(0.8f), 190, {0, -8});
        UiParticles::AddTo(node.AddChild("Sparkles"), "TitleSparkles");
    }
    kit::Icon(node, "", {.at = at::Center(Vec2(isLast ? 230 : 112), {0, -2})}).SetSprite(look.picture);
    Image& strip = kit::Box(node, palette::ink.WithAlpha(0.55f), {.at = at::TopStrip(36, 8, 8), .radius = 10});
    slot.dayText = kit::Label(strip, "", TextStyle::Caption);
    slot.infoText = kit::Label(node, look.info, TextStyle::Button, {.at = at::BottomStrip(36, 12, 10)});

    slot.claimed = kit::Box(node, palette::ink.WithAlpha(0.55f), {.name = "Claimed", .radius = 16}).node();
    kit::Icon(*slot.claimed, "check", {.at = at::Center({92, 92}, {0, -10}), .color = palette::chosen});
    slot.claimed->SetActive(false);
    // Lifts the day strip above the claimed veil, which was added after it, so that the day stays
    // bright while the picture and the reward's text are dimmed.
    strip.node().SetAsLastSibling();
    return slot;
}

ButtonController& AddButton(Node& root, std::string_view text, const kit::ButtonOptions& options) {
    const auto parts = kit::Button(root, text, options);
    parts.node().Add<CanvasGroup>();
    auto& button = parts.node().Add<ButtonController>();
    button.mainText = parts.label;
    return button;
}

UiRect& AddTodayGlow(Node& root) {
    // Fills its parent and 7 more on each side. That parent is the root here, so the glow has to
    // be fitted to a slot before it is shown.
    Image& glow = kit::Box(root, palette::star, {.at = at::Fill(Insets::All(-7)), .name = "Glow", .radius = 22});
    glow.node().Add<LoopingTween>([](Node& own) {
        return tween::Tint(own.Get<Image>(), colors::white, 0.45f).Loops(tween::endless, Loop::Yoyo);
    });
    glow.node().SetActive(false);
    return glow.rect();
}

}  // namespace

void BuildDailyLogin(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& popup = root.Add<Popup>();
    popup.bg = kit::Backdrop(root).image;
    popup.bg->SetColor(Color::Hex(0x2C44A0));
    popup.bg->bottomColor = palette::well;

    popup.headerBg = kit::Group(root, "Header", at::Center({552, 104}, {0, 425}));
    AddSunburst(*popup.headerBg, palette::star.WithAlpha(0.35f), 800);
    kit::Ribbon(*popup.headerBg, "Daily Rewards");
    popup.headerTextLine = kit::Label(root, "Come back every day for a new gift!", TextStyle::Button,
                                      {.at = at::MiddleStrip(40, 342, 20), .color = palette::paleGold});
    // Made before the slots, so that it lies behind them and shows as a rim around one.
    popup.todayGlow = AddTodayGlow(root);
    for (int day = 0; day < Popup::dayCount; ++day) {
        popup.rewards[day] = AddSlot(root, day);
        popup.disableAndHideAtStart.push_back(popup.rewards[day]->node());
    }

    popup.claimButton = AddButton(root, "CLAIM", {.at = at::Center({340, 92}, {0, -402}), .name = "ClaimLoginButton"});
    popup.closeButton = AddButton(root, "Close", {.at = at::Center({220, 68}, {0, -488}), .name = "CloseButton"});
    popup.closeButton->defaultAppearance = ButtonAppearances::Blue;
    popup.closeButton->node().Get<Button>().answersBack = true;
    for (Node* part : {&popup.headerBg->node(), &popup.headerTextLine->node(), &popup.claimButton->node(),
                       &popup.closeButton->node()}) {
        // The slots are already in this list in day order, so these four follow them.
        popup.disableAndHideAtStart.push_back(part);
    }
}
