/*
 * Builds the talents tab: a title, a scrolling tree and a round button that stays put above it.
 * Heights in the tree are worked out from a level by `RowY` and measured from the tree's foot, so
 * scenery, bars, names and the talents that `TalentsTab` places line up without knowing how tall
 * the tree is. Normal talents have a column at the left of the trunk and special ones at the
 * right, one for every `levelsPerSpecial` levels. The tab gets its texts, templates and pointers
 * here and does the rest at run time. Children are added from back to front, and `talentVisuals`
 * must be filled before the special names are written.
 */
#include "content/kit/Kit.h"
#include "content/rewards/RewardScreens.h"
#include "content/ui/RewardLight.h"
#include "content/ui/Widgets.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/core/progress/TalentManager.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/shop/talents/TalentsTab.h"

namespace {

/// As far apart as `TalentsTab` sets the rows.
constexpr float RowY(int level) {
    // Levels count from 1, and level 0 is the tree's foot: level 4 is at 550. If the spacing
    // changes here alone, the scenery and the talents drift apart.
    return 137.5f * static_cast<float>(level);
}

constexpr int topLevel = TalentManager::TALENT_COUNT;
// A whole division, so the level count should be a multiple of the special count. With 47 levels
// and 10 specials it would give 4, and `AddBoughs` would draw 11 right boughs for 10 names.
constexpr int levelsPerSpecial = topLevel / TalentManager::SPECIAL_TALENT_COUNT;
constexpr float normalX = -172, specialX = 180;
constexpr float firstRowY = RowY(1);
constexpr float titleHeight = 62;
constexpr float trunkWidth = 120;
constexpr Vec2 leavesSize{220, 150};
constexpr Color vine = Color::Hex(0x24803C);
constexpr Color distantLeaves = Color::Hex(0xB4E6D2);
/// The round button that scrolls back to the player's level stands this far above the footer, below the first row's
/// number when the tree is at its foot.
constexpr float focusButtonSize = 84;
constexpr float focusButtonLift = kit::margin;

// The markers in angle brackets stay in the text as they are and must keep their exact spelling
// for whoever fills in the numbers. `AddSpecialNames` looks its titles up in this list, so a
// special talent needs an entry here.
std::vector<TalentVisual> Visuals() {
    using enum PlayerTalentType;
    const auto stat = [](StatType type, std::string_view icon, std::string title, const std::string& what) {
        return TalentVisual{Stat, type, Sprite(icon), std::move(title), what + " <stat1Here>"};
    };
    const auto special = [](PlayerTalentType type, std::string_view icon, std::string title, std::string desc) {
        // The stat is left empty, as a special talent is told apart by its own type.
        return TalentVisual{type, {}, Sprite(icon), std::move(title), std::move(desc)};
    };
    return {
        stat(StatType::Damage, "upgrade-dmg", "Strength", "Damage"),
        stat(StatType::MaxHp, "upgrade-max-hp", "Stamina", "Max HP"),
        stat(StatType::Critical, "upgrade-critical-chance", "Precision", "Crit Chance"),
        stat(StatType::ReloadReduction, "upgrade-shorter-reload", "Quick Hands", "Reload Speed"),
        stat(StatType::AttackSpeed, "upgrade-fire-rate", "Trigger Finger", "Attack Speed"),
        special(SkillAtStart, "talent-head-start", "Head Start", "Begin every chapter with <stat1Here> free skill."),
        special(DropChanceBonus, "talent-luck", "Lucky Find", "Enemies drop loot <stat1Here> more often."),
        special(ReRollSkill, "talent-dice", "Second Thoughts",
                "Re-roll the skills on offer <stat1Here> times in every chapter."),
        special(ResourceGainBonus, "wood", "Scavenger", "Gather <stat1Here> resources in battle."),
        special(BigCriticalBonus, "talent-crit", "Deadeye", "Crit Chance <stat1Here>\nCrit Damage <stat2Here>"),
        special(TalentXpGainBonus, "talent-book", "Fast Learner", "Earn <stat1Here> experience toward your level."),
        special(EvasionAndMovement, "talent-shoe", "Light Feet", "Evasion <stat1Here>\nMovement Speed <stat2Here>"),
        special(AmmoBonus, "menu-backpack", "Deep Pockets", "Magazines hold <stat1Here> ammo."),
        special(BigAttackSpeedBonus, "talent-frenzy", "Frenzy", "Attack Speed <stat1Here>"),
        special(ProjectileBonus, "upgrade-extra-barrel", "Double Tap", "Fire <stat1Here> projectile with every shot."),
    };
}

// Anchored to the middle of the tree's lower edge: x is negative to the left of the trunk, and y
// does not move when the tree's height changes. Without a center the node waits at the foot until
// it is moved.
Place OnTree(Vec2 size, Vec2 center = {}) {
    return {.anchorMin{0.5f, 0}, .anchorMax{0.5f, 0}, .position = center, .sizeDelta = size};
}

void AddSprite(Node& tree, std::string_view sprite, Vec2 size, Vec2 center, Color color = {}) {
    kit::Icon(tree, sprite, {.at = OnTree(size, center), .color = color});
}

/// `side` is -1 for the left and 1 for the right.
void AddBranch(Node& tree, float side, float y) {
    // The inner end is at 108 - 65 = 43 from the middle, inside the trunk's half width of 60, so
    // no gap shows. The outer end reaches 173, about the middle of the talent columns.
    Image& branch = kit::Icon(tree, "tree-branch", {.at = OnTree({130, 90}, {side * 108, y - 24})});
    // The picture is used as it is on the left and mirrored on the right.
    branch.node().SetLocalScale({-side, 1, 1});
}

/// Fills the gap between two special talents.
void AddSky(Node& tree, int specialLevel) {
    constexpr std::array visitors{"tree-bird", "tree-butterfly", "tree-balloon", "tree-kite", "tree-eagle"};
    // Numbers the gaps from 0, so `specialLevel` must be a multiple of `levelsPerSpecial`. The
    // visitors repeat after five: the sixth special talent has the bird again.
    const int stretch = specialLevel / levelsPerSpecial - 1;
    AddSprite(tree, "cloud", {200, 90}, {250, RowY(specialLevel - 3) - 20});
    AddSprite(tree, "cloud", {150, 68}, {120, RowY(specialLevel - 2) + 30}, colors::white.WithAlpha(0.7f));
    AddSprite(tree, visitors[stretch % visitors.size()], Vec2(64), {252, RowY(specialLevel - 2) - 20});
}

void AddBoughs(Node& tree) {
    for (int level = 1; level <= topLevel; ++level) {
        const float y = RowY(level);
        AddBranch(tree, -1, y);
        // Even levels shift the leaves 14 further out than odd ones, so that the column does not
        // look ruled.
        AddSprite(tree, "tree-leaves", leavesSize * 0.92f, {normalX - (level % 2 == 0 ? 22 : 8), y});
        if (level % levelsPerSpecial != 0) continue;
        AddSky(tree, level);
        AddBranch(tree, 1, y - 40);
        // The pale leaves go in before the near ones, which then cover their lower part and make
        // the crown look deep.
        AddSprite(tree, "tree-leaves", leavesSize, {specialX + 10, y + 62}, distantLeaves);
        AddSprite(tree, "tree-leaves", leavesSize * 1.15f, {specialX + 6, y - 24});
    }
}

void AddTrunk(Node& tree) {
    constexpr float foot = 120;
    // One row above the last level, which leaves room for the crown and the trophy.
    const float top = RowY(topLevel + 1);
    Image& trunk = kit::Icon(tree, "tree-bark", {.at = at::Bottom({trunkWidth, top - foot}, {0, foot})});
    // The trunk is far taller than the picture. Without these two lines the bark would be shrunk
    // to fit its width or would not repeat at its own scale.
    trunk.keepsAspect = false;
    trunk.tileScale = 1;
    // Centred at 67 and 110 high, so the roots reach up to 122 and hide the trunk's lower end at
    // 120.
    AddSprite(tree, "tree-roots", {260, 110}, {0, foot - 53});
    for (int level = 1; level <= topLevel; ++level) {
        // Special levels get no plain number: with 5 levels to a special, the trunk reads 1 to 4,
        // then 6 to 9.
        if (level % levelsPerSpecial == 0) continue;
        kit::Label(tree, std::to_string(level), TextStyle::Button,
                   {.at = OnTree({60, 40}, {0, RowY(level)}), .color = palette::paleGold});
    }

    for (const float x : {-130.0f, 130.0f}) AddSprite(tree, "tree-leaves", leavesSize, {x, top + 40}, distantLeaves);
    AddSprite(tree, "tree-leaves", leavesSize * 1.4f, {0, top + 30});
    AddSprite(tree, "result-trophy", Vec2(130), {0, top + 50});
}

void AddMeadow(Node& tree) {
    constexpr float height = 70, below = TalentsTab::currentLevelBottomMargin;
    AddSprite(tree, "tree-leaves", leavesSize * 0.7f, {240, height + 10});
    // Reaches from 70 above the foot to `below` under it, so that grass also fills the margin
    // beneath the tree. The sides stick out by 8 to keep their outline out of view.
    kit::Box(tree, palette::green, {.at = at::BottomStrip(height + below, -below, -8), .radius = 0, .outline = 4});
    for (const Vec2& spot : {Vec2(-262, 36), Vec2(168, 44), Vec2(214, 62)})
        AddSprite(tree, "tree-flower", Vec2(36), spot);
}

// The meadow comes first, so that the trunk's roots stand in front of the grass.
void AddScenery(Node& tree) {
    Node& scenery = AddRect(tree, "Scenery").node();
    AddMeadow(scenery);
    AddBoughs(scenery);
    AddTrunk(scenery);
}

Template TalentTemplate(std::string name, kit::TileColor color, float iconInset) {
    // Captures by value, because the template runs this long after the function has returned.
    return Template(std::move(name), [=](Node& root) {
        auto& talent = root.Add<TalentContainer>();
        talent.rect = UiRect::Of(root);
        // Has neither a size nor a place of its own yet; both are for the tab to set through
        // `rect`.
        talent.rect->SetPlace(OnTree({}));
        talent.button = root.Add<Button>();
        talent.glow = AddRect(root, "Glow").node();
        AddSunburst(*talent.glow, palette::star, 260);
        kit::Box(*talent.glow, palette::star, {.at = at::Fill(Insets::All(-6)), .radius = 21});
        talent.glow->SetActive(false);

        talent.face = kit::Group(root, "Face");
        kit::Icon(*talent.face, kit::SpriteName("tile", color), {.name = "Tile"});
        // Taking 2 from the top and adding it at the bottom lifts the icon by 2 without changing
        // its size: an inset of 16 becomes 14 and 18.
        talent.icon =
            kit::Icon(*talent.face, "", {.at = at::Fill({iconInset, iconInset - 2, iconInset, iconInset + 2})});
    });
}

// Shared by the template and the tree's one marker, so they differ just in size and hue. The font
// follows the height: 70 gives 35, and 86 gives 43.
TalentLevelDisplay& AddLevelParts(Node& root, Vec2 size, kit::Hue hue) {
    auto& display = root.Add<TalentLevelDisplay>();
    display.rect = UiRect::Of(root);
    display.rect->SetPlace(OnTree(size));
    kit::Plate(root, hue);
    display.level = kit::Label(root, "", TextStyle::Heading, {.at = at::Fill({4, 0, 4, 10}), .size = size.y / 2});
    return display;
}

void BuildLevelDisplay(Node& root) {
    AddLevelParts(root, {76, 70}, kit::Hue::Blue);
}

// Made as a level bar and then stood on end. `width` is its thickness, and the x size becomes its
// height, which the tab has to set.
Slider& AddColumnBar(Node& tree, std::string name, float x, Color color, float width) {
    const Place place = {
        .anchorMin{0.5f, 0}, .anchorMax{0.5f, 0}, .pivot{0, 0.5f}, .position{x, firstRowY}, .sizeDelta{width}};
    const auto bar = kit::Bar(tree, {.at = place, .name = std::move(name), .color = color, .value = 0});
    // Counts on the search meeting the bar's track before its fill; the other way round the fill
    // would lose `color`.
    bar.node().FindInChildren<Image>()->SetColor(vine);
    // Turns about the pivot at the bar's left end, which therefore stays at the first row while
    // the rest points upwards.
    bar.node().SetLocalEuler({0, 0, 90});
    return bar.slider;
}

void AddLevelReached(TalentsTab& tab, Node& tree) {
    constexpr float below = TalentsTab::currentLevelBottomMargin;
    // Starts wholly beneath the foot, with its upper edge at 0. It is anchored at the bottom, so
    // making it taller raises that edge to the level reached.
    tab.currentLevel = AddRect(tree, "Reached", at::BottomStrip(below, -below));
    const auto lit = kit::Page(*tab.currentLevel, {.top = Color::Hex(0xFFB347), .bottom = Color::Hex(0xFFE58A)});
    lit.background.catchesTaps = false;
    tab.scBg2 = lit.pattern;
    kit::Box(lit, palette::star, {.at = at::TopStrip(12, -6, -6), .name = "Edge", .radius = 0, .outline = 3});
}

TalentDetailsWindow& AddDetailsWindow(TalentsTab& tab, Node& tree, UiRect& view) {
    constexpr Vec2 size{350, 232};
    constexpr float gap = 8;
    auto& window = AddRect(tree, "Details", OnTree({})).node().Add<TalentDetailsWindow>();
    window.view = view;
    // Above the raised tab and the round button, which both stand over the tree's lower edge.
    constexpr float raisedTab = FooterController::selectedTabHeight - FooterController::height;
    // Both heights count from the footer's top, where the view ends, so the larger one covers the
    // other. With a lift of 14 and a tab raised by less than 98, this is 14 + 84 + 8 = 106.
    window.roomBelow = std::max(raisedTab, focusButtonLift + focusButtonSize) + gap;
    window.roomAbove = gap;
    window.rect = UiRect::Of(window.node());
    // Measured from the window's node, which has no size. A normal talent's panel opens to the
    // right and a special one's to the left, so both stay near the middle: at `normalX` it spans
    // -106 to 244, at `specialX` -260 to 90.
    window.normalPlace = at::Left(size, {66, -16});
    window.specialPlace = at::Right(size, {-90, 0});
    const auto panel = kit::Panel(window, {.at = window.normalPlace, .name = "DetailsPanel", .title = ""});
    window.panel = panel.frame.rect();
    window.title = panel.title;
    // A tap beside it on the tree closes it too; the cross is also the way back.
    kit::CloseButton(panel.frame).Bind(tab, &TalentsTab::HideDetailsWindow);
    // The 78 kept free at the bottom is for the button, which reaches up to 76. The missing level
    // and the tag use the same spot, so one of the three should show at a time.
    window.desc = kit::Label(panel, "", TextStyle::Body, {.at = at::Fill({12, 4, 12, 78}), .wraps = true});

    window.button = AddSpenderButton(panel, {.at = at::Bottom({210, 72}, {0, 4}), .name = "BuyTalentButton"});
    const Place foot = at::BottomStrip(52, 14, 14);
    window.levelNotEnough = kit::Label(panel, "", TextStyle::Body, {.at = foot, .size = 26, .color = palette::red});
    window.bought = kit::Tag(panel, "Learned", {.at = at::Bottom({170, 48}, {0, 16})}).node();
    window.node().SetActive(false);
    return window;
}

/// Below each special talent, to show what the climb is for.
void AddSpecialNames(const TalentsTab& tab, Node& tree) {
    for (int i = 0; i < TalentManager::SPECIAL_TALENT_COUNT; ++i) {
        // The result is used without a check for the end of the list, so each special talent has
        // to be found in `talentVisuals`.
        const auto visual = std::ranges::find_if(
            tab.talentVisuals, [i](const TalentVisual& each) { return each.Shows(TalentManager::GetTalent(i, true)); });
        // Special talent `i` stands at level (i + 1) * levelsPerSpecial. With 5 levels to each,
        // the first is at 687.5 and its name at 585.5.
        const float y = RowY((i + 1) * levelsPerSpecial) - 102;
        kit::Tag(tree, visual->title, {.at = OnTree({196, 42}, {specialX, y}), .hue = kit::Hue::Yellow});
    }
}

void AddTitle(Node& area) {
    auto& strip = kit::Box(area, palette::navy,
                           {.at = at::TopStrip(titleHeight + 6, HeaderController::menuHeight - 6, -6),
                            .name = "Title",
                            .radius = 0,
                            .outline = 3});
    kit::Label(strip, "Talents", TextStyle::Heading, {.at = at::Fill({24, 6, 0, 0}), .align = TextAlign::Left});
    kit::Label(strip, "Level up to climb the tree.\nWhat you learn helps in every battle.", TextStyle::Small,
               {.at = at::Fill({180, 10, 22, 6}), .color = palette::paleGold, .align = TextAlign::Right});
}

}  // namespace

void BuildTalentsTab(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& tab = root.Add<TalentsTab>();
    tab.talentVisuals = Visuals();
    tab.talentContainerPrefab = TalentTemplate("Talent", kit::TileColor::Violet, 16);
    tab.specialTalentContainerPrefab = TalentTemplate("SpecialTalent", kit::TileColor::Legendary, 26);
    tab.talentLevelDisplayPrefab = Template("TalentLevel", BuildLevelDisplay);
    tab.bg = kit::Page(root, {.top = Color::Hex(0x2F8FF0), .bottom = Color::Hex(0x9BE2FF)}).pattern;

    Node& area = AddSafeRect(root, "Area").node();
    const Insets bars{.top = HeaderController::menuHeight + titleHeight, .bottom = FooterController::height};
    const auto scroll = kit::ScrollArea(area, {.at = at::Fill(bars)});
    AddTitle(area);
    // Anchored at the foot with no height yet; as the tab makes it taller, the tree grows upwards
    // and what `OnTree` placed stays where it is.
    scroll.content.SetPlace(at::BottomStrip(0));
    tab.scrollRect = scroll.view;
    tab.scrollArea = scroll.content;

    Node& tree = scroll.node();
    AddLevelReached(tab, tree);
    AddScenery(tree);
    // Over the scenery but under what is added later, so a tap on the details window reaches its
    // own buttons and one on bare ground closes it.
    kit::TapCatcher(tree, "Ground").Bind(tab, &TalentsTab::HideDetailsWindow);
    tab.sliderNormalTalents = AddColumnBar(tree, "NormalBar", normalX, palette::yellow, 30);
    tab.sliderSpecialTalents = AddColumnBar(tree, "SpecialBar", specialX, palette::yellow, 40);
    AddSpecialNames(tab, tree);
    tab.currentTalentLevelDisplay = AddLevelParts(tree.AddChild("Marker"), {92, 86}, kit::Hue::Yellow);
    // Waits one row below the foot, at -137.5, until the tab moves it to a level.
    tab.currentTalentLevelDisplay->rect->SetAnchoredPosition({0, -firstRowY});
    tab.unlockedVfx = UiParticles::AddTo(tree.AddChild("Unlocked"), "CraftFlash", false);
    tab.talentDetailsWindow = AddDetailsWindow(tab, tree, scroll.view.rect());

    // A child of the area and not of the tree, so it does not scroll away with what it leads back
    // to.
    tab.bringToFocus =
        kit::TapCatcher(area, "FocusButton",
                        at::Bottom(Vec2(focusButtonSize), {0, FooterController::height + focusButtonLift}).Pivoted());
    kit::Box(*tab.bringToFocus, palette::cream, {.radius = focusButtonSize / 2, .outline = 3});
    kit::Icon(*tab.bringToFocus, "drop-arrow", {.at = at::Fill(Insets::All(14))});
    tab.bringToFocus->node().SetActive(false);
}
