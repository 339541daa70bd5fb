/*
 * Lays out the screen on which a chest is opened and hands each part to its
 * `ChestPanelController`, which drives them afterwards. The parts are added from back to front:
 * the page and its glow, the rays and surges, the chest, the effects before it, then texts,
 * rewards and the catcher of taps. Moving a call therefore changes what covers what. The chest is
 * a real model within the flat page, so its place, scale and tilt are given in the page's own
 * units.
 */
#include "content/kit/Kit.h"
#include "content/shop/ShopScreens.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/shop/chest/ChestLid.h"
#include "game/shop/chest/ChestPanelController.h"

namespace {

constexpr Color groundBottom = Color::Hex(0x241556);
// One unit of the model becomes 138 units of the page.
constexpr float chestScale = 138;
/// Where the chest stands, and where its lid meets it, from the screen's middle.
constexpr float floorY = -205;
// 135 above the floor, so it has to change along with `chestScale`.
constexpr float mouthY = -70;
/// The chest is seen a little from above and from the side.
constexpr float tilt = -18;
constexpr float sideTurn = 14;
constexpr float firstYaw = 210;

// The rectangle has no size and only marks the chest's mouth, from which the effect comes. Unless
// told otherwise, the effect waits to be played.
ParticleEffect& AddEffect(Node& root, const char* effect, bool playsAtOnce = false) {
    return UiParticles::AddTo(AddRect(root, effect, at::Center({}, {0, mouthY})).node(), effect, playsAtOnce);
}

void AddGround(ChestPanelController& panel) {
    const auto page = kit::Page(panel, {.top = palette::pageTop, .bottom = groundBottom});
    panel.bg = page.background;
    panel.bgSc = page.pattern;
    panel.bgSc->SetSprite(Sprite("chest-pattern"));
    panel.bgSc->SetColor(colors::white);
    // Fully transparent at first, so it does not show until its alpha is raised.
    panel.glow =
        kit::Icon(panel, "fx-glow",
                  {.at = at::Center(Vec2(1000), {0, mouthY}), .name = "Glow", .color = colors::white.WithAlpha(0)});
    panel.glow->additive = 0.5f;
}

void AddChest(ChestPanelController& panel) {
    // A flat picture on the page, not a child of the chest, so it stays put when the chest turns
    // or jumps.
    Image& shadow = kit::Icon(
        panel, "fx-disc",
        {.at = at::Center({450, 130}, {0, floorY - 12}), .name = "Shadow", .color = palette::ink.WithAlpha(0.35f)});
    // Lets the round disc be squashed to 450 by 130.
    shadow.keepsAspect = false;
    panel.shadow = shadow.node();

    Node& view = AddRect(panel.node(), "ChestView").node();
    view.Add<ModelView>();
    Node& floor = view.AddChild("Floor", {0, floorY, 0});
    // The right-hand turn applies first: the floor turns about its upright axis and is then tilted
    // towards the viewer. In the other order the chest would lean to one side.
    floor.SetLocalRotation(Euler({tilt, 0, 0}) * Euler({0, sideTurn, 0}));
    Node& chest = floor.AddChild("Chest");
    // The chest's yaw is kept apart from the floor's rotation, so it can spin about the tilted
    // floor's upright without undoing the tilt.
    chest.SetLocalEuler({0, firstYaw, 0});
    chest.SetLocalScale(chestScale);
    AddModel(chest, "Chest");
    panel.chest = chest;
    panel.chestModels = {"FullChestRare", "FullChestEpic", "FullChestLegendary"};
    panel.chestTop = chest.AddChild("Lid");
    // The lid works through the chest's rig, so the model has to be added before this.
    panel.chestTop->Add<ChestLid>().rig = chest.Get<Rig>();
}

void AddTexts(ChestPanelController& panel) {
    panel.title =
        kit::Label(panel, "Supply Chest", TextStyle::Title, {.at = at::MiddleStrip(80, 290), .name = "Title"});
    panel.bottomText = kit::Label(panel, "Tap to open", TextStyle::Headline,
                                  {.at = at::MiddleStrip(110, -335), .name = "BottomText", .size = 42});
    panel.tapToContinue =
        kit::Label(panel, "Tap to continue", TextStyle::Button,
                   {.at = at::MiddleStrip(44, -440), .name = "TapToContinue", .color = palette::paleGold});
    // Hidden at first, as there is nothing to continue from until the chest has been opened.
    panel.tapToContinue->node().SetActive(false);
}

void AddRewardRows(ChestPanelController& panel) {
    constexpr float tileSide = 120;
    // Two rows of 120, one at the top and one at the bottom of a height of 250, leave a gap of 10
    // between them.
    Node& rows = AddRect(panel.node(), "Rewards", at::Center({560, 250}, {0, 355})).node();
    panel.rewardContainer = rows;
    panel.currencyRow = kit::Row(rows, {.at = at::TopStrip(tileSide), .name = "Currencies"}).node();
    panel.armorRow = kit::Row(rows, {.at = at::BottomStrip(tileSide), .name = "Armor"}).node();
}

// Each sound has a source on a child of its own, so the music and the coins can play at once.
AudioSource& AddSound(Node& root, const char* sound) {
    auto& source = root.AddChild(sound).Add<AudioSource>();
    source.sound = sound;
    return source;
}

}  // namespace

void BuildChestPanel(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    root.Add<UnscaledTweens>();
    auto& panel = root.Add<ChestPanelController>();
    AddGround(panel);

    panel.rays = AddEffect(root, "ChestRays");
    panel.blueVfx = AddEffect(root, "ChestSurgeBlue");
    panel.purpleVfx = AddEffect(root, "ChestSurgePurple");
    panel.orangeVfx = AddEffect(root, "ChestSurgeOrange");
    panel.redVfx = AddEffect(root, "ChestSurgeRed");
    panel.yellowVfx = AddEffect(root, "ChestSurgeYellow");
    panel.coinShower = AddEffect(root, "ChestCoinShower");
    AddChest(panel);
    panel.treasureLight = AddEffect(root, "ChestTreasureLight");
    // The stars alone play from the start; the other effects wait for the controller.
    panel.topStars = AddEffect(root, "ChestStars", true);
    panel.firework = AddEffect(root, "ChestFirework");

    AddTexts(panel);
    AddRewardRows(panel);
    panel.music = AddSound(root, "ChestMusic");
    panel.coins = AddSound(root, "ChestCoins");
    // Added last, so that it lies over the whole page and catches a tap anywhere on it.
    panel.tapListener = kit::TapCatcher(root, "CloseButton");
    panel.tapListener->shieldsUncovered = true;
}
