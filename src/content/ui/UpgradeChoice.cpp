/*
 * Builds the screen on which the player picks a skill upgrade, and leaves a reference to each part
 * that changes later in the UpgradeUIController on its root. AddUpgradeChoice adds that controller
 * first, then loads the skills and calls the helpers, which write into it as they build. Cards,
 * stars and small skill icons are not built with the screen: their builders go into templates that
 * the controller holds. Texts that depend on the choice start empty.
 */
#include "content/ui/UpgradeChoice.h"

#include "content/core/Table.h"
#include "content/kit/Kit.h"
#include "content/ui/RewardLight.h"
#include "content/ui/SkillDecks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/widgets/SkillUpgradeItem.h"

namespace {

constexpr Vec2 cardSize{186, 392};
constexpr float starSide = 30;

// The table's key gives the type and the row gives the rest. One colour word picks two sprites:
// "blue" would ask for "tile-blue" and "strip-blue", so a new colour needs both. A row without
// "max" has no upper limit, and one without "chapter" is open from chapter 1; the other columns
// have no fallback here. A new column has to join the allowed list too.
SkillSetting ReadSkill(UpgradeType type, const AssetValue& row) {
    row.AllowOnly({"name", "icon", "color", "kind", "max", "chapter"});
    const auto color = row.Get<std::string>("color");
    return {.skillName = row.Get<std::string>("name"),
            .skillIcon = Sprite(row.Get<std::string>("icon")),
            .tile = Sprite("tile-" + color),
            .titleStrip = Sprite("strip-" + color),
            .skillType = type,
            .skillBehaviour = row.Get<SkillBehaviour>("kind"),
            .maxUpgrade = row.Get("max", SkillSetting::unlimited),
            .unlockLevel = row.Get("chapter", 1)};
}

// Lies over the card's frame with a lock and a line of text. The card gets the cover's node as
// well as its label, so that it can show the cover and set the text. It starts hidden, so a fresh
// card looks unlocked.
void AddLockedCover(SkillUpgradeItem& card, Image& frame) {
    Image& cover = kit::Box(frame, palette::ink.WithAlpha(0.9f), {.name = "Locked", .radius = 20});
    kit::Icon(cover, "lock", {.at = at::Center({72, 72}, {0, 50})});
    card.unlockText = kit::Label(cover, "", TextStyle::Button, {.at = at::MiddleStrip(80, -40, 8)});
    card.lockedVisual = cover.node();
    cover.node().SetActive(false);
}

// Fills the root of the card template. The SkillUpgradeItem joins before the visible parts because
// each of them is handed to it as soon as it exists.
void BuildCard(Node& root) {
    UiRect::Of(root).SetPlace(at::Center(cardSize));
    root.Add<CanvasGroup>();
    root.Add<Button>();
    auto& card = root.Add<SkillUpgradeItem>();

    // The title is empty but still has to be passed: the card keeps both its strip and its label,
    // to colour and fill per skill.
    const auto panel = kit::Panel(root, {.at = at::Fill(), .title = ""});
    card.titleBg = panel.strip;
    card.skillName = panel.title;
    const auto tile = kit::Tile(panel, "", {.at = at::Top({136, 136}, {0, -16})});
    tile.background.borderScale = 1.3f;
    card.glow = tile.background;
    card.skillIcon = tile.icon;
    const Place sticker = at::TopRight({74, 36}, {16, 12}).Pivoted();
    card.newText = kit::Tag(tile, "NEW", {.at = sticker, .hue = kit::Hue::Yellow, .tilt = -10}).label;
    // The insets keep the text between its neighbours. The tile starts 16 below the top and is 136
    // high, so it ends at 152 and the text begins at 158. The star row takes 8 + 38 = 46 at the
    // bottom and the text stops at 50. Change one of these sizes and the insets have to follow.
    card.skillDescription =
        kit::Label(panel, "", TextStyle::Body, {.at = at::Fill({8, 158, 8, 50}), .size = 23, .wraps = true});

    const Place starRow = at::Bottom({0, starSide + 8}, {0, 8});
    auto& row =
        kit::Row(panel, {.at = starRow, .name = "Stars", .spacing = 0, .padding = Insets::Sides(8), .fits = true});
    // The background is an image on the row's own node, so it takes whatever size the row has. It
    // needs no sprite, only a colour and rounded corners.
    row.node().Add<Image>(Sprite(), palette::navy).shape = {.radius = 14};
    card.starContainer = row.node();

    // Of its 54 units 38 hang below the card and 16 overlap it. It belongs to the root and not to
    // the panel, so it is no part of the frame that the locked cover lies on.
    Image& video = kit::Plate(root, kit::Hue::Green, {.at = at::Bottom({96, 54}, {0, -38}), .name = "Video"});
    // It looks like a button and hangs below the card, so a finger that goes for it picks the card too.
    video.catchesTaps = true;
    kit::Icon(video, "video", {.at = at::Center({40, 40}, {0, 4})});
    card.rewardedIcon = video.node();
    AddLockedCover(card, panel.frame);
}

// Built without a picture, since the full and the empty star are kept as two sprites on the
// screen. It lets taps through, so that a tap on a star still counts for the card's button.
void BuildStar(Node& root) {
    UiRect::Of(root).SetPlace(at::Center(Vec2(starSide)));
    root.Add<Image>().catchesTaps = false;
}

/// The row that it joins decides its size. It may tell which level of its skill it stands for: that number keeps the
/// least size that reads, however small the row draws the icon, and covers more of the picture instead.
void BuildSkillIcon(Node& root) {
    UiRect::Of(root);
    auto& tile = root.Add<Image>();
    tile.catchesTaps = false;
    tile.borderScale = 0.65f;
    kit::Icon(root, "", {.at = kit::tilePicture});
    const kit::LabelOptions count{
        .at = at::BottomRight({36, 22}, {-2, 0}), .name = "Count", .align = TextAlign::Right, .shrinks = false};
    kit::Label(root, "", TextStyle::Small, count).node().SetActive(false);
}

// The sunburst, stars, ribbon, bonus tag and burst hang in one canvas group, so they can fade or
// move together. The prompt is added to the screen itself and stays out of whatever is done to
// that group.
void AddHeadline(UpgradeUIController& screen) {
    screen.ribbon = kit::Group(screen, "Headline", at::Center({552, 104}, {0, 378}));
    CanvasGroup& headline = *screen.ribbon;
    AddSunburst(headline, Color::Hex(0x5C8CFF).WithAlpha(0.55f), 980);
    Node& stars = AddRect(headline.node(), "LevelStars").node();
    kit::Icon(stars, "star-full", {.at = at::Center({84, 84}, {0, 98})});
    // Mirrors one star to both sides of the large one: -1 puts it at x = -80 turned by 12 degrees,
    // 1 at x = 80 turned by -12.
    for (float side : {-1.0f, 1.0f}) {
        Image& star = kit::Icon(stars, "star-full", {.at = at::Center({58, 58}, {80 * side, 84})});
        star.node().SetLocalEuler({0, 0, -12 * side});
    }
    screen.levelStars = stars;
    screen.levelText = kit::Ribbon(headline, "").label;
    // This is where the stars are too: the tag is centred at 82, they at 84 and 98. If both are
    // active, they overlap.
    const Place overStars = at::Center({490, 76}, {0, 82});
    screen.bonusUpgradeFound = kit::Tag(headline, "BONUS UPGRADE FOUND!",
                                        {.at = overStars, .name = "Bonus", .hue = kit::Hue::Yellow, .tilt = 2})
                                   .node();
    screen.vfx = UiParticles::AddTo(AddRect(headline.node(), "Burst").node(), "StarBurst", false);
    screen.chooseText = kit::Label(screen, "", TextStyle::Heading,
                                   {.at = at::MiddleStrip(90, 268), .name = "Prompt", .color = palette::paleGold});
}

// Both buttons are bound to methods of the controller, which also keeps them in order to show,
// hide or relabel them.
void AddButtons(UpgradeUIController& screen) {
    screen.buttons = kit::Group(screen, "Buttons", at::MiddleStrip(84, -250));
    const auto reRoll = kit::Button(
        *screen.buttons, "Re-Roll",
        {.at = at::Center({350, 84}), .name = "ReRollButton", .hue = kit::Hue::Blue, .icon = "video", .textSize = 31});
    reRoll.button.Bind(screen, &UpgradeUIController::ReRollButtonOnClick);
    screen.reRollButton = reRoll.button;
    screen.reRollButtonText = reRoll.label;
    // The icon can be dereferenced without a check because the options above ask for one. Drop
    // that option and this line has to go as well.
    screen.rvIcon = reRoll.icon->node();

    // Shares the middle of the strip with the other button: that one reaches from -42 to 42, this
    // one from -58 to 14. Shown together, one would lie on the other.
    const Place lower = at::Center({240, 72}, {0, -22});
    screen.resumeButton =
        kit::Button(*screen.buttons, "No Thanks", {.at = lower, .name = "ResumeButton", .hue = kit::Hue::Gray}).button;
    screen.resumeButton->Bind(screen, &UpgradeUIController::ResumeButtonOnClick);
}

/// The frame grows downward with its rows, two at most: the icons of a long run grow smaller instead. Each skill shows
/// once: its levels lie one on another, the highest in front with its number.
void AddSkillsTaken(UpgradeUIController& screen) {
    // The group has no height of its own. It only marks the line at -340 from which the row hangs.
    screen.gainedFrame = kit::Group(screen, "YourSkills", at::Center({560, 0}, {0, -340}));
    Node& row = AddRect(screen.gainedFrame->node(), "Taken", at::TopStrip(0)).node();
    // The row is 560 wide, less 28 of padding, so 8 icons of 60 with gaps of 6 take 522 of 532. Up
    // to 16 skills thus fit in two rows at full size, and the frame is then 22 + 60 + 6 + 60 + 10
    // = 158 high.
    row.Add<SkillDecks>(SkillDecks::Rules{.cellSize{60}, .spacing = 6, .sliver = 0, .mostRows = 2},
                        LayoutFrame{.padding = {14, 22, 14, 10}, .fitsHeight = true});
    Image& frame = row.Add<Image>(Sprite(), palette::navy);
    frame.shape = {.radius = 20};
    frame.edge = {3, palette::ink};
    screen.gainedCarrier = row;
    // Sits on the group and not in the row, where SkillDecks would lay it out like an icon. It is
    // 40 high and centred at 2, so it reaches 18 into the frame; the top padding of 22 keeps the
    // icons clear of it.
    screen.yourSkillsText =
        kit::Label(*screen.gainedFrame, "Your skills", TextStyle::Button, {.at = at::Center({300, 40}, {0, 2})});
}

}  // namespace

// The order counts: the helpers need the controller, and it has to stay on the root, since they
// use it as the parent of what they add.
void AddUpgradeChoice(Node& canvas) {
    Node& root = AddRect(canvas, "UpgradeChoice").node();
    root.Add<UnscaledTweens>();
    auto& screen = root.Add<UpgradeUIController>();
    screen.skillSettings = ReadTable("upgrades.json", ReadSkill);
    screen.cardPrefab = Template("UpgradeCard", BuildCard);
    screen.starPrefab = Template("Star", BuildStar);
    screen.skillIconPrefab = Template("SkillIcon", BuildSkillIcon);
    screen.starFull = Sprite("star-full");
    screen.starEmpty = Sprite("star-empty");

    screen.bg = kit::Icon(screen, "veil", {.name = "Backdrop"});
    // The backdrop may stretch to any screen shape; with its proportions kept it could leave edges
    // bare.
    screen.bg->keepsAspect = false;
    AddHeadline(screen);
    AddButtons(screen);
    AddSkillsTaken(screen);
    // Stays empty until cards are made from the template. It spans -186 to 206, between the
    // buttons, whose top is at -208, and the prompt, whose bottom is at 223.
    screen.upgradeCarrier =
        kit::Row(screen, {.at = at::MiddleStrip(cardSize.y, 10), .name = "Cards", .spacing = 8}).node();
}
