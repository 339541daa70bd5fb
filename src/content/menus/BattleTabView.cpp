/*
 * Builds the menu's battle tab and hands its parts to the `BattleTab` on the root. The helpers add
 * buttons and labels, bind the clicks and store what the tab later changes in its fields, with
 * texts left empty for it to fill. Those fields also link the steps: the right bar must be stored
 * before its buttons are added, and the covers for world texts come after the buttons that they go
 * on. Side buttons and the missions button start hidden.
 */
#include "content/menus/BattleTabView.h"

#include "content/kit/Kit.h"
#include "content/ui/Widgets.h"
#include "content/ultimates/UltimateScreens.h"
#include "engine/ui/canvas/CoversWorldTexts.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/BattleTab.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/shop/missions/MissionsButtonController.h"
#include "game/shop/offers/PiggyBankController.h"
#include "game/ui/hud/UltimateButtonInGameController.h"

namespace {

using kit::Hue;

constexpr float top = HeaderController::menuHeight;
constexpr float startBottom = FooterController::height + 44;
constexpr Vec2 sideButtonSize{84, 88};
constexpr float sideBarTop = top + 30;
/// Between two side buttons, where the upper one's title stands.
constexpr float sideBarSpacing = 34;
/// The titles of the buttons that stand over the world hang from their lower edges, on nameplates.
const Place titlePlace = at::Bottom({0, 26}, {0, -18});

// What `AddSideButton` has made, held by reference just long enough for the caller to store the
// parts in the tab and adjust them.
struct SideButton {
    Button& button;
    Image& icon;
    /// Empty for a button without one.
    Ref<Label> title;
    Node& badge;

    Node& node() const { return button.node(); }
};

/// Hangs from the button's lower edge and takes a finger for it, as the button's own picture does.
::Label& AddTitle(Image& plate, std::string_view title) {
    ::Label& label = kit::Nameplate(plate, title, {.at = titlePlace});
    label.node().Get<Image>().catchesTaps = true;
    return label;
}

/// Hidden until the tab has a use for it.
template <class Handler>
SideButton AddSideButton(BattleTab& tab, Node& bar, const std::string& name, std::string_view title,
                         std::string_view icon, Handler onClick) {
    Image& plate = kit::Plate(bar, Hue::Navy, {.at = at::Center(sideButtonSize), .name = name + "Button"});
    auto& button = plate.node().Add<Button>();
    button.Bind(tab, onClick);
    Image& picture = kit::Icon(plate, icon, {.at = at::Center({60, 60}, {0, 5})});
    Ref<Label> label;
    if (!title.empty()) label = AddTitle(plate, title);
    Node& badge = kit::Badge(plate).node();
    AddBreathing(badge);
    // The badge has a switch of its own beside the button's, so showing the button does not bring
    // up the mark.
    badge.SetActive(false);
    plate.node().SetActive(false);
    return {button, picture, label, badge};
}

/// `side` is 0 for the left edge and 1 for the right.
Node& AddSideBar(Node& area, std::string name, float side) {
    const Place place = at::Point({side, 1}, sideButtonSize, {side == 0 ? 16 : -16, -sideBarTop});
    // A title reaches 18 below its button, which leaves 16 of the spacing of 34 free above the
    // next one.
    return kit::Column(area, {.at = place, .name = std::move(name), .spacing = sideBarSpacing, .fits = true}).node();
}

void AddLeftBar(BattleTab& tab, Node& area) {
    Node& bar = AddSideBar(area, "LeftBar", 0);
    tab.leftBar = bar;

    const SideButton boss = AddSideButton(tab, bar, "Boss", "Boss", "menu-boss", &BattleTab::BossButtonOnClick);
    tab.bossButton = boss.button;
    tab.bossButtonIcon = boss.icon;
    tab.bossButtonNotification = boss.badge;
    // Smaller and higher than the usual picture, to make room for the health box. On a plate 88
    // high the picture spans 27 to 83 from the lower edge, and the box 7 to 30.
    boss.icon.rect().SetPlace(at::Center({56, 56}, {0, 11}));
    auto& hp = kit::Box(boss, palette::red, {.at = at::Bottom({60, 23}, {0, 7}), .radius = 9, .outline = 2});
    // The negative insets give the text 35 units of height in a box of 23, so the box does not
    // limit its size.
    tab.lastBossHp = kit::Label(hp, "", TextStyle::Small, {.at = at::Fill({2, -6, 2, -6})});

    const SideButton daily =
        AddSideButton(tab, bar, "DailyBonus", "Daily", "menu-daily", &BattleTab::DailyBonusButtonOnClick);
    tab.dailyBonusButton = daily.button;
    tab.dailyBonusButtonNotification = daily.badge;

    const SideButton ultimates =
        AddSideButton(tab, bar, "Ultimates", "Ultimate", "menu-ultimate", &BattleTab::UltimatesButtonOnClick);
    tab.ultimatesButton = ultimates.button;
    tab.ultimatesButtonNotification = ultimates.badge;
}

// Needs `tab.rightBar`. The button has no title, because its progress bar hangs in that place.
void AddPiggyBank(BattleTab& tab) {
    const SideButton piggy =
        AddSideButton(tab, *tab.rightBar, "PiggyBank", "", "piggy-bank", &BattleTab::PiggyBankOnClick);
    tab.piggyBank = piggy.node().Add<PiggyBankController>();
    // Spans 15 to 91 from the plate's lower edge, so it stands out 3 above the plate and clears
    // the bar, which ends at 10.
    piggy.icon.rect().SetPlace(at::Center({76, 76}, {0, 9}));
    Node& shine = AddRect(piggy.node(), "Shine", at::Center({}, {0, 6})).node();
    // The shine is added after the picture and must move to the front of the list to glow behind
    // it.
    shine.SetAsFirstSibling();
    tab.piggyBank->filledVfx = UiParticles::AddTo(shine, "PiggyBankFull", false);
    // The empty text still makes a label, which the controller needs for its count. Without
    // `.text` there would be none.
    const auto fill = kit::Bar(piggy, {.at = at::Bottom({88, 26}, {0, -16}), .value = 0, .text = ""});
    tab.piggyBank->progressSlider = fill.slider;
    tab.piggyBank->countText = fill.label;
}

void AddAutoLoot(BattleTab& tab) {
    const SideButton loot =
        AddSideButton(tab, *tab.rightBar, "AutoLoot", "Auto-Loot", "menu-magnet", &BattleTab::AutoLootRvButtonOnClick);
    tab.autoLootRvButton = loot.button;
    tab.autoLootTitle = loot.title;
    tab.autoLootRvNotification = loot.badge;
    // On from the start, unlike the other badges, but out of sight until the button itself is
    // shown.
    loot.badge.SetActive(true);

    // Reaches from 20 below the plate's edge to 12 above it, and so covers the title, which spans
    // -18 to 8, while it is shown.
    const auto countdown = kit::Tag(loot, "", {.at = at::Bottom({84, 32}, {0, -20}), .name = "Countdown"});
    countdown.node().SetActive(false);
    tab.autoLootRvActiveVisuals = countdown.node();
    tab.autoLootTimeLeftText = countdown.label;
}

void AddChapterHeading(BattleTab& tab, Node& area) {
    Node& heading = AddRect(area, "ChapterHeading", at::TopStrip(200, top)).node();
    tab.chapterHeading = heading;
    kit::Box(heading, palette::ink.WithAlpha(0.45f),
             {.name = "Shade", .radius = 0, .bottomColor = palette::ink.WithAlpha(0)});
    constexpr float clearOfSideBars = 112;
    tab.chapterText =
        kit::Label(heading, "", TextStyle::Button, {.at = at::TopStrip(36, 22), .color = palette::paleGold});
    // A side bar ends 100 units from the screen's side (16 + 84), so a margin of 112 keeps a long
    // name 12 clear of it.
    tab.chapterName = kit::Label(heading, "", TextStyle::Title, {.at = at::TopStrip(80, 50, clearOfSideBars)});
}

void AddStart(BattleTab& tab, Node& area) {
    const Place place = at::Bottom({320, 128}, {0, startBottom}).Pivoted();
    Image& plate = kit::Plate(area, Hue::Yellow, {.at = place, .name = "BattleButton"});
    tab.startButton = plate.node().Add<Button>();
    tab.startButton->Bind(tab, &BattleTab::StartGame);
    AddBreathing(
        kit::Label(plate, "START", TextStyle::Title, {.at = at::TopStrip(68, 10).Pivoted(), .size = 54}).node());
    tab.energyCost = kit::Label(plate, "", TextStyle::Button, {.at = at::BottomStrip(38, 20), .name = "Cost"});

    const Place corner = at::BottomRight({92, 96}, {-22, startBottom + 14});
    tab.mapButton =
        kit::Button(area, "", {.at = corner, .name = "MapButton", .hue = Hue::Blue, .icon = "menu-map"}).button;
    tab.mapButton->Bind(tab, &BattleTab::MapButtonOnClick);
}

void AddMissionsButton(BattleTab& tab, Node& area) {
    const Place compact = at::TopRight({73, 63.5f}, {-21, -sideBarTop});
    Image& plate = kit::Plate(area, Hue::Navy, {.at = compact, .name = "MissionsButton"});
    auto& missions = plate.node().Add<MissionsButtonController>();
    plate.node().Add<Button>().Bind(missions, &MissionsButtonController::ButtonOnClick);
    // The button is built in its compact place, and the controller gets both places to move it
    // between them.
    missions.inGamePlace = compact;
    // Lies 140 below the header, 10 under the chapter's name, which ends at 50 + 80 = 130.
    missions.menuPlace = at::Top({265, 51}, {0, -top - 140});
    plate.borderScale = 0.8f;

    kit::Icon(plate, "menu-missions", {.at = at::Left({50, 50}, {11, 5})});
    missions.title = AddTitle(plate, "Missions").node();
    // Laid out for the wide place: in 265 units the bar spans 64 to 220 and the diamond 207 to
    // 249, over the bar's end. The compact plate, 73 wide, has room for the missions icon alone.
    const auto progress = kit::Bar(plate, {.at = at::Left({156, 28}, {64, 4}), .value = 0, .text = ""});
    missions.bar = progress.slider;
    missions.barTmp = progress.label;
    missions.premium = kit::Icon(plate, "diamond", {.at = at::Right({42, 42}, {-16, 3})}).node();
    missions.redBadge = kit::Badge(plate).node();
    plate.node().SetActive(false);
    tab.missionsButton = missions;
}

/// The names and prices on the ground keep beside the button, with its title and whatever else hangs from it.
CoversWorldTexts& AddColumnCover(Node& button) {
    auto& cover = button.Add<CoversWorldTexts>();
    cover.isColumn = true;
    cover.withParts = true;
    return cover;
}

}  // namespace

void BuildBattleTab(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& tab = root.Add<BattleTab>();
    Node& area = AddSafeRect(root, "Area").node();
    AddChapterHeading(tab, area);
    AddStart(tab, area);
    AddMissionsButton(tab, area);
    AddLeftBar(tab, area);
    // Must be stored before the next two calls, which add to it. The loop after them covers the
    // buttons that the bar has by then, so one added later would need a cover of its own.
    tab.rightBar = AddSideBar(area, "RightBar", 1);
    AddPiggyBank(tab);
    AddAutoLoot(tab);
    // In a run they stand over the world, and the names and prices on the ground keep beside them.
    for (Node* button : tab.rightBar->Children()) AddColumnCover(*button);
    // These two have a place in the menu as well, so their covers start disabled and go to the
    // tab, which can switch them. Both fields must be set by now.
    for (Node* entry : {&tab.ultimatesButton->node(), &tab.missionsButton->node()}) {
        CoversWorldTexts& cover = AddColumnCover(*entry);
        cover.SetEnabled(false);
        tab.entryCovers.emplace_back(cover);
    }
    tab.inGameUltimateButton = AddUltimateButton(area);
    AddColumnCover(tab.inGameUltimateButton->node());
    // Added last and to the root, not the area, so that it dims everything above and reaches the
    // screen's edges. It starts fully transparent.
    tab.dimBg = kit::Box(root, palette::well.WithAlpha(0), {.name = "Dimmer", .radius = 0});
}
