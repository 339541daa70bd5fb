/*
 * Builds the bonus coins popup, in which balls drop from a hopper into buckets. The fixed parts,
 * namely hopper, gate, buckets, walls and the trigger under the board, are made here beneath one
 * node with a World2D. Balls and pegs are only given to BonusCoinsPopUp as templates, along with
 * the board and the spawn point. The popup component is added first, because the helpers store
 * their parts in it and bind the buttons to its methods. Drawn shapes and colliders are sized
 * separately, and it is the colliders that steer the balls.
 */
#include "content/kit/Kit.h"
#include "content/rewards/RewardScreens.h"
#include "content/ui/RewardLight.h"
#include "content/ui/Widgets.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/World2D.h"
#include "engine/tween/LoopingTween.h"
#include "engine/ui/canvas/ClipRect.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/shop/board/BonusCoinsPopUp.h"

namespace {

// The board's origin is its bottom centre. These figures decide the payouts.
/// Wide enough for the largest ball to pass between a wall and the outermost peg.
constexpr Vec2 boardSize{630, 590};
constexpr float ballRadius = 10;
/// Without it, many balls skip down the sides of the triangle into the outer buckets.
constexpr float ballDrag = 4;
constexpr float pegRadius = 4;
constexpr float pegBounce = 0.5f;
constexpr float railWidth = 14;
constexpr float gateY = 606;
constexpr Vec2 bucketSize{90, 68};
/// The hopper's right wall, from its mouth up.
constexpr Vec2 hopperWall[] = {{50, gateY - 6}, {50, gateY + 22}, {150, gateY + 92}, {150, gateY + 196}};
constexpr float spawnY = gateY + 135;

// Fits the board into the cabinet: 630 * 0.895 is about 564, and the cabinet's inside is 592 - 2 *
// 11 = 570 wide.
constexpr float boardScale = 0.895f;
/// The cabinet, the words under it and the buttons with their tag lie this far above the middle of the screen, which
/// leaves as much room above the cabinet as below the tag on the shortest screen.
constexpr float cabinetY = 78;
constexpr float offerY = cabinetY - 444;
constexpr float buttonsY = cabinetY - 514;
constexpr Color felt = Color::Hex(0x5B34B8);
constexpr Color feltBottom = Color::Hex(0x2A1B6E);

// Anchors to the bottom centre of the parent, so that `center` can be given in the board's own
// coordinates.
Place OnBoard(Vec2 size, Vec2 center) {
    return {.anchorMin{0.5f, 0}, .anchorMax{0.5f, 0}, .position = center, .sizeDelta = size};
}

void AddCollider(Node& board, std::string name, Vec2 size, Vec2 center, Collider2D::Kind kind = Collider2D::Solid) {
    AddRect(board, std::move(name), OnBoard(size, center)).node().Add<Collider2D>(Shape2D::Box(size), kind);
}

void BuildBall(Node& root) {
    // The picture is 25 across and the collider 20, so the look can change without changing how a
    // ball falls. The pegs do the same with 16 and 8.
    UiRect::Of(root).SetPlace(at::Center(Vec2(2 * ballRadius + 5)));
    auto& ball = root.Add<PlinkoBall>();
    ball.glow = kit::Icon(root, "fx-glow", {.at = at::Fill(Insets::All(-22)), .name = "Glow"}).node();
    ball.glow->SetActive(false);
    ball.sprite = kit::Icon(root, "coinimg");
    root.Add<RigidBody2D>().drag = ballDrag;
    root.Add<Collider2D>(Shape2D::Circle(ballRadius));
}

void BuildPeg(Node& root) {
    UiRect::Of(root).SetPlace(at::Center(Vec2(2 * pegRadius + 8)));
    root.SetTag(plinkoTags::dot);
    root.Add<PlinkoDot>();
    kit::Box(root, colors::white, {.radius = pegRadius + 4, .bottomColor = Color::Hex(0x9BE4FF), .outline = 2});
    root.Add<Collider2D>(Shape2D::Circle(pegRadius)).bounce = pegBounce;
}

/// A bar with round ends, `grow` wider all around than the rail that the balls feel.
Node& AddBar(Node& board, Vec2 from, Vec2 to, Color color, float grow) {
    const Vec2 way = to - from;
    // The scalar is added to both sides, so the bar sticks out by half its thickness past `from`
    // and `to`, and the round ends are centred on them. From {50, 628} to {150, 698} with `grow`
    // 1, the length is about 122, the size about 138 by 16 and the angle about 35 degrees.
    const Vec2 size = Vec2(Length(way), 0) + (railWidth + 2 * grow);
    Node& bar = kit::Box(board, color, {.at = OnBoard(size, (from + to) / 2.0f), .radius = size.y / 2}).node();
    bar.SetLocalEuler({0, 0, Degrees(std::atan2(way.y, way.x))});
    return bar;
}

void AddHopper(Node& board) {
    // Calls `use` for each pair of neighbouring points, three rails a side. The left wall is the
    // right one with its x negated.
    const auto forEachRail = [](auto&& use) {
        for (const Vec2& side : {Vec2(-1, 1), Vec2(1, 1)}) {
            for (std::size_t i = 1; i < std::size(hopperWall); ++i) use(hopperWall[i - 1] * side, hopperWall[i] * side);
        }
    };
    // All dark bars come first and the bright ones in a second pass, so that no outline crosses a
    // neighbour's fill where two rails meet.
    forEachRail([&](Vec2 from, Vec2 to) { AddBar(board, from, to, palette::ink, 1); });
    forEachRail([&](Vec2 from, Vec2 to) {
        // The collider sits on the bar's own node, so it turns with it. It is `railWidth` thick,
        // although this bar is drawn 4 thinner.
        AddBar(board, from, to, palette::star, -2).Add<Collider2D>(Shape2D::Box({Length(to - from), railWidth}));
    });
}

void AddGate(BonusCoinsPopUp& popup, Node& board) {
    // Wide enough to close the mouth: it reaches 70 to either side, and the outer faces of the
    // lowest rails are at 50 + 7 = 57.
    constexpr Vec2 size{140, 20};
    Image& gate =
        kit::Box(board, palette::red, {.at = OnBoard(size, {0, gateY}), .name = "Gate", .radius = 9, .outline = 3});
    gate.gloss = 0.3f;
    gate.node().Add<Collider2D>(Shape2D::Box(size));
    popup.gate = gate.rect();
}

PlinkoBucket& AddBucket(Node& row, float x) {
    Node& root = AddRect(row, "Bucket", at::Center(bucketSize, {x, 0})).node();
    root.SetActive(false);
    root.SetTag(plinkoTags::bucket);
    auto& bucket = root.Add<PlinkoBucket>();
    bucket.vfx = UiParticles::AddTo(root.AddChild("Splash", {0, bucketSize.y / 2, 0}), "BucketSplash", false);
    bucket.bg = kit::Box(root, colors::white, {.at = at::Fill(Insets::Sides(2)), .radius = 14, .outline = 3});
    bucket.top = kit::Box(root, colors::white, {.at = at::TopStrip(20, -3), .radius = 10, .outline = 3});
    bucket.coinText = kit::Label(root, "", TextStyle::Button, {.at = at::Fill({0, 14, 0, 2}), .size = 34});
    // Smaller than the bucket: its top lies 8 below the bucket's, so a ball has to drop in before
    // it touches, and neighbouring triggers stay 2 apart.
    root.Add<Collider2D>(Shape2D::Box({bucketSize.x - 2, bucketSize.y - 16}), Collider2D::Trigger);
    return bucket;
}

void AddBoard(BonusCoinsPopUp& popup, Node& cabinet) {
    Node& board = AddRect(cabinet, "Board", at::Bottom(boardSize, {0, 18})).node();
    board.SetLocalScale(boardScale);
    board.Add<World2D>();
    popup.gridContainer = UiRect::Of(board);
    popup.ballSpawnPoint = AddRect(board, "SpawnPoint", OnBoard({}, {0, spawnY}));
    AddGate(popup, board);
    AddHopper(board);

    Node& row = AddRect(board, "Buckets", OnBoard({}, {0, bucketSize.y / 2})).node();
    const int count = std::ssize(popup.buckets);
    // Centres an odd count: with 7, `middle` is 3 and x runs from -270 to 270, so the outer
    // buckets end at 315, right at the walls. An even count would sit half a bucket too far left.
    const int middle = count / 2;
    for (int i = 0; i < count; ++i) popup.buckets[i] = AddBucket(row, bucketSize.x * static_cast<float>(i - middle));

    constexpr float thickness = 100, far = 3000;
    for (const float side : {-1.0f, 1.0f}) {
        // Half the thickness is added so that the inner face lies on the board's edge: 365 - 50 =
        // 315.
        AddCollider(board, "Wall", {thickness, far}, {side * (boardSize.x + thickness) / 2, 0});
    }
    AddCollider(board, "Out", {far, thickness}, {0, -thickness}, Collider2D::Trigger);
    // AddCollider returns nothing, so the node is found again by its name; the two strings have to
    // match.
    board.FindChild("Out")->SetTag(plinkoTags::out);
}

Node& AddCabinet(Node& root) {
    Node& cabinet = AddRect(root, "Cabinet", at::Center({592, 842}, {0, cabinetY})).node();
    kit::Box(cabinet, palette::star, {.name = "Rim", .radius = 30, .bottomColor = palette::legendary, .outline = 3});
    Image& inside = kit::Box(cabinet, felt,
                             {.at = at::Fill(Insets::All(11)), .radius = 21, .bottomColor = feltBottom, .outline = 3});
    // Cuts off the sunburst, which is wider than the cabinet. The words and the board are children
    // of the cabinet itself, so this does not clip them.
    inside.node().Add<ClipRect>();
    AddSunburst(inside, colors::white.WithAlpha(0.2f), 1100, {0, 120});
    for (const auto& [word, side] : {std::pair("BONUS", -1.0f), std::pair("COINS", 1.0f)}) {
        const Place place = at::Center({170, 60}, {side * 184, 100});
        kit::Label(cabinet, word, TextStyle::Headline, {.at = place, .color = palette::star})
            .node()
            .SetLocalEuler({0, 0, -side * 8});
    }
    cabinet.Add<LoopingTween>([](Node& own) { return tween::Scale(own, 1, 0.3f).From(0.6f).Eased(Ease::OutBack); });
    return cabinet;
}

void AddOffer(BonusCoinsPopUp& popup, Node& root) {
    popup.text = kit::Label(root, "Drop the coins and win a bonus!", TextStyle::Button,
                            {.at = at::MiddleStrip(36, offerY, kit::margin), .color = palette::paleGold});
    auto& row = kit::Row(root, {.at = at::MiddleStrip(90, buttonsY), .name = "Buttons", .spacing = 50});
    popup.buttonResume =
        kit::Button(row, "Continue", {.at = at::Size(190, 84), .name = "LeaveBoardButton", .hue = kit::Hue::Blue})
            .button;
    popup.buttonResume->Bind(popup, &BonusCoinsPopUp::ResumeButtonOnClick);

    const auto drop = kit::Button(row, "Free Drop", {.at = at::Size(236, 84), .name = "DropButton", .textSize = 27});
    drop.button.Bind(popup, &BonusCoinsPopUp::RewardedButtonOnClick);
    // Keeps the words clear of what else lies on the button: the icon ends at 18 + 52 = 70 from
    // the left, and the tag reaches 14 up from the bottom.
    drop.label.rect().SetPlace(at::Fill({70, 2, 12, 18}));
    popup.buttonRewarded = drop.button;
    popup.buttonText = drop.label;
    popup.buttonIcon = kit::Icon(drop, "", {.at = at::Left({52, 52}, {18, 0})});
    popup.freeIcon = Sprite("gift");
    popup.rewardedIcon = Sprite("video");
    popup.chancesText =
        kit::Tag(drop, "", {.at = at::Bottom({170, 30}, {0, -16}), .name = "Chances", .hue = kit::Hue::Red}).label;
}

}  // namespace

void BuildBallBoard(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& popup = root.Add<BonusCoinsPopUp>();
    popup.plinkoBallPrefab = Template("Ball", BuildBall);
    popup.plinkoDotPrefab = Template("Peg", BuildPeg);
    popup.bg = kit::Backdrop(root, 0.99f).image;

    Node& cabinet = AddCabinet(root);
    AddBoard(popup, cabinet);
    popup.hitParticle = UiParticles::AddTo(cabinet.AddChild("Hit"), "PegHit", false);
    popup.currencyContainers = AddPurse(cabinet, at::TopStrip(46, 32));
    for (const auto& counter : popup.currencyContainers) counter->ignoreUpdateSelf = true;
    AddOffer(popup, root);
}
