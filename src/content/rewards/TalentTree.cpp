#include "content/kit/Kit.h"
#include "content/rewards/RewardScreens.h"
#include "content/ui/RewardLight.h"
#include "content/ui/Widgets.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/rewards/talents/TalentsTab.h"

namespace {

constexpr float normalX = -180, specialX = 180;
constexpr float firstRowY = 137.5f;

std::vector<TalentVisual> Visuals() {
    using enum PlayerTalentType;
    const auto stat = [](StatType type, std::string_view icon, std::string title, const std::string& what) {
        return TalentVisual{Stat, type, Sprite(icon), std::move(title), what + " <stat1Here>"};
    };
    const auto special = [](PlayerTalentType type, std::string_view icon, std::string title, std::string desc) {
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

Place OnTree(Vec2 size, Vec2 center = {}) {
    return {.anchorMin{0.5f, 0}, .anchorMax{0.5f, 0}, .position = center, .sizeDelta = size};
}

Template TalentTemplate(std::string name, kit::TileColor color, float iconInset) {
    return Template(std::move(name), [=](Node& root) {
        auto& talent = root.Add<TalentContainer>();
        talent.rect = UiRect::Of(root);
        talent.rect->SetPlace(OnTree({}));
        talent.button = root.Add<Button>();
        talent.glow = AddRect(root, "Glow").node();
        AddSunburst(*talent.glow, palette::star, 260);
        kit::Box(*talent.glow, palette::star, {.at = at::Fill(Insets::All(-6)), .radius = 21});
        talent.glow->SetActive(false);

        talent.face = kit::Group(root, "Face");
        kit::Icon(*talent.face, kit::SpriteName("tile", color), {.name = "Tile"});
        talent.icon =
            kit::Icon(*talent.face, "", {.at = at::Fill({iconInset, iconInset - 2, iconInset, iconInset + 2})});
    });
}

TalentLevelDisplay& AddLevelParts(Node& root, Vec2 size, kit::Hue hue) {
    auto& display = root.Add<TalentLevelDisplay>();
    display.rect = UiRect::Of(root);
    display.rect->SetPlace(OnTree(size));
    kit::Plate(root, hue);
    display.level = kit::Label(root, "", TextStyle::Heading, {.at = at::Fill({4, 0, 4, 10}), .size = size.y / 2});
    return display;
}

void BuildLevelDisplay(Node& root) {
    for (const float side : {-1.0f, 1.0f}) {
        kit::Box(root, colors::white.WithAlpha(0.3f), {.at = at::Center({50, 6}, {side * 68, -6}), .radius = 3});
    }
    AddLevelParts(root, {68, 62}, kit::Hue::Navy);
}

Slider& AddColumnBar(Node& tree, std::string name, float x, Color color, float width) {
    const Place place = {
        .anchorMin{0.5f, 0}, .anchorMax{0.5f, 0}, .pivot{0, 0.5f}, .position{x, firstRowY}, .sizeDelta{width}};
    const auto bar = kit::Bar(tree, {.at = place, .name = std::move(name), .color = color, .value = 0});
    bar.node().SetLocalEuler({0, 0, 90});
    return bar.slider;
}

void AddLevelReached(TalentsTab& tab, Node& tree) {
    constexpr float below = TalentsTab::currentLevelBottomMargin;
    tab.currentLevel = AddRect(tree, "Reached", at::BottomStrip(below, -below));
    const auto lit = kit::Page(*tab.currentLevel, {.top = Color::Hex(0x9A63F0), .bottom = Color::Hex(0x6A3FD0)});
    lit.background.catchesTaps = false;
    tab.scBg2 = lit.pattern;
    kit::Box(lit, palette::star, {.at = at::TopStrip(12, -6, -6), .name = "Edge", .radius = 0, .outline = 3});
}

TalentDetailsWindow& AddDetailsWindow(Node& tree) {
    constexpr Vec2 size{350, 232};
    auto& window = AddRect(tree, "Details", OnTree({})).node().Add<TalentDetailsWindow>();
    window.rect = UiRect::Of(window.node());
    window.normalPlace = at::Left(size, {66, 0});
    window.specialPlace = at::Right(size, {-90, 0});
    const auto panel = kit::Panel(window, {.at = window.normalPlace, .title = ""});
    window.panel = panel.frame.rect();
    window.title = panel.title;
    window.desc = kit::Label(panel, "", TextStyle::Body, {.at = at::Fill({12, 4, 12, 78}), .wraps = true});

    window.button = AddSpenderButton(panel, {.at = at::Bottom({210, 72}, {0, 4}), .name = "BuyTalentButton"});
    const Place foot = at::BottomStrip(52, 14, 14);
    window.levelNotEnough = kit::Label(panel, "", TextStyle::Body, {.at = foot, .size = 26, .color = palette::red});
    window.bought = kit::Tag(panel, "Learned", {.at = at::Bottom({170, 48}, {0, 16})}).node();
    window.node().SetActive(false);
    return window;
}

}  // namespace

void BuildTalentsTab(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& tab = root.Add<TalentsTab>();
    tab.talentVisuals = Visuals();
    tab.talentContainerPrefab = TalentTemplate("Talent", kit::TileColor::Green, 16);
    tab.specialTalentContainerPrefab = TalentTemplate("SpecialTalent", kit::TileColor::Legendary, 26);
    tab.talentLevelDisplayPrefab = Template("TalentLevel", BuildLevelDisplay);
    tab.bg = kit::Page(root).pattern;

    Node& area = AddSafeRect(root, "Area").node();
    const auto scroll =
        kit::ScrollArea(area, {.at = at::Fill({0, HeaderController::menuHeight, 0, FooterController::height})});
    scroll.content.SetPlace(at::BottomStrip(0));
    tab.scrollRect = scroll.view;
    tab.scrollArea = scroll.content;

    Node& tree = scroll.node();
    AddLevelReached(tab, tree);
    kit::TapCatcher(tree, "Ground").Bind(tab, &TalentsTab::HideDetailsWindow);
    tab.sliderNormalTalents = AddColumnBar(tree, "NormalBar", normalX, palette::green, 30);
    tab.sliderSpecialTalents = AddColumnBar(tree, "SpecialBar", specialX, palette::yellow, 40);
    tab.currentTalentLevelDisplay = AddLevelParts(tree.AddChild("Marker"), {92, 86}, kit::Hue::Yellow);
    tab.currentTalentLevelDisplay->rect->SetAnchoredPosition({0, -firstRowY});
    tab.unlockedVfx = UiParticles::AddTo(tree.AddChild("Unlocked"), "CraftFlash", false);
    tab.talentDetailsWindow = AddDetailsWindow(tree);

    tab.bringToFocus =
        kit::TapCatcher(area, "FocusButton", at::Bottom({84, 84}, {0, FooterController::height + 50}).Pivoted());
    kit::Box(*tab.bringToFocus, palette::cream, {.radius = 42, .outline = 3});
    kit::Icon(*tab.bringToFocus, "drop-arrow", {.at = at::Fill(Insets::All(14))});
    tab.bringToFocus->node().SetActive(false);
}
