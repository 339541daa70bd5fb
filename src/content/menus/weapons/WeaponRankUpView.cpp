/*
 * Builds the popup for ranking up a weapon and hands its parts to the `WeaponRankUpController`.
 * Cards and rows of values set the present rank beside the next, with the bonus and the payment
 * beneath. One layout serves the offer, the result and the highest rank: as parts are made they
 * are entered in the lists of what to hide in the latter two, and what belongs only to a later
 * state starts switched off.
 */
#include "content/menus/weapons/WeaponScreens.h"
#include "content/ui/Widgets.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/weapons/WeaponRankUpController.h"

namespace {

constexpr float side = 20;

/// What goes both at a rank-up and at the highest rank.
void MarkAsNextRank(WeaponRankUpController& screen, Node& part) {
    screen.hideOnRankUp.emplace_back(part);
    screen.hideOnMaxLevel.emplace_back(part);
}

// Adds a row with its name in the middle and a value on either side, and returns the current value
// first, as the callers' `std::tie` expects. At a rank-up the whole row goes, but at the highest
// rank only the next value does, so that the current one can still be read.
std::pair<Ref<Label>, Ref<Label>> AddComparison(WeaponRankUpController& screen, kit::Parent popup,
                                                std::string_view name, float top) {
    Image& strip = kit::Box(popup, palette::creamRow, {.at = at::TopStrip(52, top, side).Pivoted()});
    screen.hideOnRankUp.emplace_back(strip.node());
    kit::Label(strip, name, TextStyle::Body, {.color = palette::faint});
    const auto addValue = [&](float x, Color color) -> Label& {
        return kit::Label(strip, "", TextStyle::Body,
                          {.at = at::Center({140, 48}, {x, 0}), .size = 32, .color = color});
    };
    // The same offsets as for the cards, so each value stands beneath the card it belongs to.
    Label& current = addValue(-cardPairOffset, palette::body);
    Label& next = addValue(cardPairOffset, palette::gain);
    screen.hideOnMaxLevel.emplace_back(next.node());
    return {current, next};
}

void AddBonus(WeaponRankUpController& screen, kit::Parent popup) {
    Image& well = kit::Box(popup, palette::well, {.at = at::TopStrip(96, 378, side).Pivoted(), .radius = 14});
    screen.qualityBonusIcon = kit::Icon(well, "", {.at = at::Left({62, 62}, {16, 0})});
    screen.nextRankQualityBonus = kit::Label(well, "", TextStyle::Caption,
                                             {.at = at::Fill({92, 6, 14, 6}), .align = TextAlign::Left, .wraps = true});
    // Listing the well is enough, since the icon and the label are its children.
    MarkAsNextRank(screen, well.node());
}

void AddPayment(WeaponRankUpController& screen, kit::Parent popup) {
    UiRect& area = AddRect(popup, "Payment", at::TopStrip(130, 482, side).Pivoted());
    const auto pill = kit::Pill(area, "essence", "", {.at = at::Left({200, 50}, {16, 12}), .name = "Cost"});
    screen.cost = pill.amount;
    screen.rankUp =
        AddSpenderButton(area, {.at = at::Right({250, 96}, {0, 10}), .name = "RankUp", .hue = kit::Hue::Yellow});
    screen.rankUp->node().Get<Button>().Bind(screen, &WeaponRankUpController::RankUpButtonOnClick);
    screen.helperPopup = kit::Label(area, "Find weapon essence in chests and in the shop.", TextStyle::Note,
                                    {.at = at::BottomStrip(26), .name = "Helper", .size = 20, .color = palette::faint})
                             .node();
    // Switched off by itself at first. As a child of `area` it also vanishes whenever the whole
    // payment is hidden, whatever its own state.
    screen.helperPopup->SetActive(false);
    MarkAsNextRank(screen, area.node());
}

// Everything is in one group, so a single switch shows it all. The trophy uses the offset of the
// next rank's card and so takes the place which that leaves empty.
void AddHighestRank(WeaponRankUpController& screen, kit::Parent popup) {
    Node& group = AddRect(popup, "HighestRank").node();
    kit::Icon(group, "result-trophy", {.at = at::Top({180, 180}, {cardPairOffset, -36})});
    kit::Ribbon(group, "Max Rank", {.at = at::Top({470, 92}, {0, -410}), .hue = kit::Hue::Yellow});
    kit::Label(group, "No weapon gets finer than this.", TextStyle::Body, {.at = at::TopStrip(40, 536)});
    group.SetActive(false);
    screen.showOnMaxLevel = group;
}

void AddTapToContinue(WeaponRankUpController& screen) {
    screen.tapToContinue =
        kit::Label(screen, "Tap to continue", TextStyle::Button, {.at = at::Center({400, 50}, {0, -400})});
    // Large enough for any screen, so that a tap on the panel continues too.
    Button& onward = kit::TapCatcher(*screen.tapToContinue, "Continue", at::Center(Vec2(4000)));
    onward.Bind(screen, &WeaponPopup::Close);
    // A tap anywhere only goes on from here, so the way back does the same.
    onward.answersBack = true;
    onward.shieldsUncovered = true;
    // The catcher is a child of the label and goes off with it. Left on, it would take the taps
    // meant for the buttons of the popup.
    screen.tapToContinue->node().SetActive(false);
}

}  // namespace

void BuildWeaponRankUp(Node& root) {
    auto& screen = root.Add<WeaponRankUpController>();
    const auto popup = AddWeaponPopup(screen, "Rank Up", {.size = {540, 696}, .hue = kit::Hue::Yellow});
    screen.container = popup.panel.frame.rect();
    // Only the frame's parent changes: the animator and the controller still hold the same frame,
    // and what is added to the popup below goes along with it.
    screen.container->MoveInto(AddRect(root, "Holder").node());

    const CardPair cards = AddCardPair(popup);
    screen.weaponCardCurrent = cards.before;
    screen.weaponCardNextRank = cards.after;
    // At the highest rank there is no next card to show, nor an arrow to it. Neither card is
    // listed for hiding at a rank-up, but the arrow is.
    screen.hideOnMaxLevel.emplace_back(cards.after.node());
    MarkAsNextRank(screen, cards.arrow.node());
    // From here down the tops are set by hand with gaps of 8: the rows of 52 at 258 and 318 end at
    // 310 and 370, the bonus runs from 378 to 474, and the payment starts at 482. A change to one
    // height must move all that is below it.
    std::tie(screen.currentMaxLevel, screen.nextRankMaxLevel) = AddComparison(screen, popup, "Max Level", 258);
    std::tie(screen.currentAtk, screen.nextRankAtk) = AddComparison(screen, popup, "ATK", 318);
    AddBonus(screen, popup);
    AddPayment(screen, popup);
    AddHighestRank(screen, popup);

    screen.rankUpEffect =
        kit::Icon(popup, "fx-glow", {.at = at::Top({170, 170}, {0, -42}).Pivoted(), .name = "RankUpEffect"});
    Node& sparks = screen.rankUpEffect->node().AddChild("Sparks");
    sparks.SetLocalScale(0.3f);
    UiParticles::AddTo(sparks, "StarBurst");
    // The sparks are a child of the glow, so one switch governs both.
    screen.rankUpEffect->node().SetActive(false);
    // Added after the panel, which its tap catcher has to cover.
    AddTapToContinue(screen);
}
