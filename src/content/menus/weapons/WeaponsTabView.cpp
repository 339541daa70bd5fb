/*
 * Builds the weapons tab: a page with a title, an essence counter and a scrolling list. No row is
 * made here; the WeaponsTab gets the row and the tutorial hint as templates, along with the list's
 * view. A row is stacked from the back, first the ground with its tap surface, then the
 * description, then the buttons, and each helper stores its parts in the row's WeaponContainer.
 * The list and the hint are placed by the same constants, which keeps the hint on its target when
 * one of them changes.
 */
#include "content/menus/weapons/WeaponScreens.h"
#include "content/ui/Widgets.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/menus/weapons/WeaponContainer.h"
#include "game/menus/weapons/WeaponsTab.h"
#include "game/ui/widgets/CurrencyContainer.h"

namespace {

constexpr float titleHeight = 60;
constexpr float listTop = HeaderController::menuHeight + titleHeight;
constexpr float listPadding = 10;
constexpr float rowHeight = 176;
/// The panel's shadow is not part of its face.
constexpr Insets rowFace{.bottom = 4};
constexpr float textLeft = 190;
constexpr float textWidth = 194;
constexpr float buttonWidth = 168;
constexpr Vec2 levelButtonSize{buttonWidth, 88};
constexpr Vec2 levelButtonCorner{-12, -12};

/// Shows a navy face while the row is locked, because the dark cover alone turns cream to mud.
class LockedFace : public Behaviour {
public:
    Ref<Image> cover, face;

private:
    // Reads the cover's alpha every frame, so whatever darkens the cover needs to know nothing of
    // the face. The component sits on the row because it has to go on running while the face is
    // off.
    void OnLateFrame() override { face->node().SetActive(cover->Alpha() > 0.5f); }
};

void AddGround(WeaponContainer& row) {
    row.bg = kit::Panel(row, {.at = at::Fill()}).frame;
    // Below all else, so that a locked weapon is still worth looking at.
    row.cover = kit::Box(row, colors::clear, {.at = at::Fill(rowFace), .name = "Cover", .radius = 20});
    // The cover is also the row's tap surface: a tap on it opens the specs, while the buttons made
    // later lie above it and take their own.
    row.cover->catchesTaps = true;
    auto& opener = row.cover->node().Add<Button>();
    opener.squashes = false;
    opener.Bind(row, &WeaponContainer::WeaponSpecOnClick);

    auto& locked = row.node().Add<LockedFace>();
    locked.cover = row.cover;
    locked.face = kit::Icon(row, "panel-navy", {.name = "LockedFace"});

    // Reaches 5 past the row's face on all sides. The bottom inset is 4 - 5 = -1, because the face
    // ends 4 above the row's edge, and the radius follows the cover's: 20 + 5 = 25.
    row.equippedFrame = kit::Box(row, palette::chosen, {.at = at::Fill({-5, -5, -5, -1}), .name = "EquippedFrame"});
    row.equippedFrame->shape = {.radius = 25, .stroke = 5.5f};
    row.equippedFrame->node().SetActive(false);
}

void AddDescription(WeaponContainer& row) {
    // Made before the card, which takes it as its title, so that the name stands beside the card
    // and not on it.
    Label& title = kit::Label(row, "", TextStyle::Button,
                              {.at = at::TopLeft({textWidth, 38}, {textLeft, -10}), .align = TextAlign::Left});
    row.weaponCard = AddWeaponCard(row, at::TopLeft({166, 136}, {13, -14}), title);
    row.levelUpVfx = UiParticles::AddTo(AddRect(row.weaponCard->node(), "LevelUpVfx").node(), "WeaponLevelUp", false);

    Image& strip =
        kit::Box(row, palette::creamRow, {.at = at::TopLeft({textWidth, 56}, {textLeft, -50}), .radius = 10});
    row.levelText = kit::Label(strip, "", TextStyle::Note,
                               {.at = at::TopStrip(24, 3, 10), .name = "Level", .size = 19, .align = TextAlign::Left});
    row.attackText =
        kit::Label(strip, "", TextStyle::Body,
                   {.at = at::BottomStrip(30, 2, 10), .name = "Attack", .size = 25, .align = TextAlign::Left});
    kit::Icon(strip, "swords", {.at = at::Right({38, 38}, {-8, 0})});

    auto& bonuses = kit::Row(row, {.at = at::TopLeft({textWidth, 42}, {textLeft, -111}), .spacing = 7});
    // Taken by reference, so that the icons land in the row's own array. Four need 4 * 42 + 3 * 7
    // = 189 of the 194; a fifth would not fit.
    for (Ref<Image>& icon : row.qualityIcons) icon = kit::Icon(bonuses, "", {.at = at::Size(42, 42)});
}

void AddButtons(WeaponContainer& row) {
    const Place upper = at::TopRight(levelButtonSize, levelButtonCorner);
    row.levelButton = AddSpenderButton(row, {.at = upper, .name = "LevelButton"});
    row.levelButton->node().Get<Button>().Bind(row, &WeaponContainer::LevelUpButtonOnClick);

    const Place lower = at::TopRight({buttonWidth, 58}, {levelButtonCorner.x, -102});
    const auto rankUp = kit::Button(row, "<sprite name=\"essence\"> Rank Up",
                                    {.at = lower, .name = "RankUpButton", .hue = kit::Hue::Yellow, .textSize = 23});
    row.rankUpButton = rankUp.button;
    row.rankUpPlate = rankUp.image;
    row.rankUpButton->Bind(row, &WeaponContainer::RankUpButtonOnClick);

    // From the row's top this button spans 38 to 134, so it overlaps the level button, 12 to 100,
    // and the rank-up button, 102 to 160. It is an alternative to them, as is the requirement text
    // below, and they should not show together.
    const Place middle = at::Right({buttonWidth, 96}, {levelButtonCorner.x, 2});
    row.buyButton = AddSpenderButton(row, {.at = middle, .name = "BuyButton", .hue = kit::Hue::Blue});
    row.buyButton->node().Get<Button>().Bind(row, &WeaponContainer::BuyButtonOnClick);

    row.unlockRequirementText = kit::Label(row, "", TextStyle::Small,
                                           {.at = at::TopRight({buttonWidth, 78}, {levelButtonCorner.x, -72}),
                                            .name = "Requirement",
                                            .size = 20,
                                            .color = palette::paleGold});
    kit::Icon(*row.unlockRequirementText, "lock", {.at = at::Top({52, 52}, {0, 52})});
}

void BuildRow(Node& root) {
    UiRect::Of(root).SetPlace(at::Size(0, rowHeight));
    auto& row = root.Add<WeaponContainer>();
    // The ground has to come first: its cover fills the row and catches taps, so if added later it
    // would lie over the buttons.
    AddGround(row);
    AddDescription(row);
    AddButtons(row);
}

/// Lies over the first row's level button.
void BuildHint(Node& root) {
    KeepInSafeArea(root);
    // Retraces the way from the safe area's top right corner to the button: list top, list
    // padding, then the button's own corner, so y is -12 - (menuHeight + 60 + 10). This holds only
    // while the list is scrolled to its top.
    const Vec2 corner = levelButtonCorner - Vec2(kit::margin, listTop + listPadding);
    AddTapHint(AddRect(root, "Hint", at::TopRight(levelButtonSize, corner)).node(), "Tap to upgrade!",
               at::Top({230, 40}, {-190, 62}), {10, -18});
}

}  // namespace

void BuildWeaponsTab(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& tab = root.Add<WeaponsTab>();
    tab.weaponContainerPrefab = Template("WeaponRow", BuildRow);
    tab.weaponsTutorialPrefab = Template("WeaponHint", BuildHint);

    kit::Page(root);
    UiRect& area = AddSafeRect(root, "Area");
    kit::Label(area, "Weapons", TextStyle::Heading,
               {.at = at::TopStrip(56, HeaderController::menuHeight + 5, 18), .align = TextAlign::Left});
    const Place pill = at::TopRight({140, 42}, {-kit::margin, -HeaderController::menuHeight - 12});
    tab.essenceCounter = AddCurrencyCounter(area, CurrencyType::WeaponEssence, {.at = pill, .name = "EssenceCounter"});
    tab.scrollRect = kit::ScrollList(area, {.at = at::Fill({0, listTop, 0, FooterController::height}),
                                            .padding = {kit::margin, listPadding, kit::margin, 40}})
                         .view;
}
