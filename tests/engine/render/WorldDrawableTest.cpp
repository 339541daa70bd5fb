/*
 * Renders small scenes and reads pixels back to check rings, sprites, lines, trails and texts that
 * are drawn in the world. A test places its drawables, takes a picture with Shoot and looks up the
 * colour at world points, where the camera's background means that nothing was drawn. Some text
 * checks go through UiSurvey instead, which reports the visible labels and their rectangles on the
 * screen. A picture shows the moment it was taken, so a change to the scene needs a new one.
 */
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/sprites/LineRenderer.h"
#include "engine/render/sprites/RingRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/UiSurvey.h"
#include "support/RenderTest.h"

namespace {

class WorldDrawableTest : public RenderTest {
protected:
    // Gives the drawable a node of its own and turns it a quarter about x, so that it lies in the
    // xz plane, where the tests pick their points. The reference lasts no longer than that node.
    template <class T>
    static T& Lying(Vec3 position, Color color, WorldDepth depth = WorldDepth::Ground) {
        Node& node = CreateNode("Marking", position);
        node.SetLocalEuler({90, 0, 0});
        auto& drawable = node.Add<T>();
        drawable.color = color;
        drawable.depth = depth;
        return drawable;
    }

    // Shoots anew at each call and so sees changes made since the last one. A test with several
    // points in one state keeps a single Picture and asks ColorAt.
    Color Seen(Vec3 point) { return ColorAt(Shoot(), point); }

    // Must stay declared before sky, which reads it: members are initialised in the order of their
    // declaration.
    Camera& camera = AddCamera();
    const Color sky = camera.background;
};

TEST_F(WorldDrawableTest, ModelsHideAllButWhatIsOnTopOrLiesOnThem) {
    MeshBuilder builder;
    builder.Add(shapes::Patch(std::array<Vec2, 4>{{{-9, -9}, {9, -9}, {9, 9}, {-9, 9}}}), {.hasOutline = false});
    const Model floor{.name = "Floor", .mesh = builder.Build()};
    Node& stand = CreateNode("Floor");
    AddModel(stand, floor);
    // The ground ring lies at the floor's own height and must still show. The other two are one
    // unit beneath it, where the depth-tested one is hidden and the one on top is not.
    Lying<RingRenderer>({-4, 0, 0}, colors::red);
    Lying<RingRenderer>({0, -1, 0}, colors::red, WorldDepth::Tested);
    Lying<RingRenderer>({4, -1, 0}, colors::red, WorldDepth::OnTop);

    const Picture picture = Shoot();
    EXPECT_THAT(ColorAt(picture, {-4, 0, 0}), LooksLike(colors::red));
    EXPECT_THAT(ColorAt(picture, {0, -1, 0}), testing::Not(LooksLike(colors::red)));
    EXPECT_THAT(ColorAt(picture, {4, -1, 0}), LooksLike(colors::red));
    // Ends the node while the floor model, a local of this test, still exists.
    DestroyNow(stand);
}

TEST_F(WorldDrawableTest, NearerCoversFartherUnlessOrderedAndOnlyLiveOnesShow) {
    // Being 0.1 higher, red is nearer to the camera and wins by depth, until an order of 1 puts
    // green in front all the same.
    auto& near = Lying<SpriteRenderer>({0, 0.1f, 0}, colors::red, WorldDepth::Tested);
    auto& far = Lying<SpriteRenderer>({}, colors::green, WorldDepth::Tested);
    EXPECT_THAT(Seen({}), LooksLike(colors::red));
    far.order = 1;
    EXPECT_THAT(Seen({}), LooksLike(colors::green));

    // The clone has to be taken before its original is destroyed. With the near sprite inactive it
    // is the only one left, and its draw offset shifts the green from the origin to x = 5.
    Node& copy = Clone(far.node());
    near.node().SetActive(false);
    DestroyNow(far.node());
    copy.SetDrawOffset({5, 0, 0});
    EXPECT_THAT(Seen({}), LooksLike(sky));
    EXPECT_THAT(Seen({5, 0, 0}), LooksLike(colors::green));
}

TEST_F(WorldDrawableTest, ALineKeepsItsWidthAroundACorner) {
    auto& line = Lying<LineRenderer>({}, colors::red);
    line.points = {{-5, 0, 0}, {0, 0, 0}, {0, 0, 5}};
    line.startWidth = line.endWidth = 2;
    const Picture picture = Shoot();
    // A width of 2 reaches 1 to either side. The second point is on the outside of the bend, 1.13
    // from it, so a rounded or cut-off corner would miss it; the two sides must run on until they
    // meet.
    for (const Vec3& on : {Vec3(-4, 0, 0.8f), Vec3(0.8f, 0, -0.8f), Vec3(-0.8f, 0, 4)}) {
        EXPECT_THAT(ColorAt(picture, on), LooksLike(colors::red));
    }
    // On the inside of the bend, 1.3 from both arms and so beyond the half width.
    EXPECT_THAT(ColorAt(picture, {-1.3f, 0, 1.3f}), LooksLike(sky));
}

TEST_F(WorldDrawableTest, ATrailLastsItsTimeSkipsWhereItWasOffAndClears) {
    auto& trail = Lying<TrailRenderer>({}, colors::red);
    trail.seconds = 1;
    trail.startWidth = trail.endWidth = 1;
    // From -9 to 9 in a second and a half.
    for (int frame = 0; frame <= 90; ++frame) {
        const float x = frame * 0.2f - 9;
        trail.node().SetPosition({x, 0, 0});
        // Off from 2 to 4, which has to leave a gap, not a bridge between the parts on either
        // side.
        trail.isEmitting = x < 2 || x > 4;
        RunFrames(1);
    }
    const Picture picture = Shoot();
    // At 0.2 a frame the node covers 12 units a second, so a trail of one second reaches back from
    // 9 to -3: -3.3 has gone already, -2.7 has not.
    const std::pair<float, Color> expected[] = {{-3.3f, sky}, {-2.7f, colors::red}, {3, sky}, {8.8f, colors::red}};
    for (const auto& [x, color] : expected) EXPECT_THAT(ColorAt(picture, {x, 0, 0}), LooksLike(color)) << x;

    // Clearing comes before the jump back to -9; a trail that went on from its old end would cross
    // the origin.
    trail.ClearAndRestart();
    trail.node().SetPosition({-9, 0, 0});
    RunFrames(2);
    EXPECT_THAT(Seen({}), LooksLike(sky));
}

TEST_F(WorldDrawableTest, ACrowdsBarsAndNumbersTakeOneDrawCallAndCanBeRead) {
    // Gives the draw calls of the scene without the crowd, to compare with later.
    Shoot();
    const int callsWithout = Service<Renderer>().Stats().drawCalls;
    for (int i = 0; i < 300; ++i) {
        const int row = i / 10;
        Node& actor = CreateNode("Actor", Vec3(i % 10 * 1.8f - 8, 0, static_cast<float>(row) * 1.4f - 14));
        actor.SetLocalEuler({0, i * 40.0f, 0});
        auto& bar = actor.Add<SpriteRenderer>();
        bar.depth = WorldDepth::OnTop;
        bar.facesCamera = true;
        bar.size = {1.5f, 0.42f};
        bar.color = colors::red;
        bar.SetFillAmount(i / 300.0f);
        // Every seventh actor has a number, 154 = 22 * 7 among them. The survey must give it
        // without the size tag.
        if (i % 7 == 0) actor.AddChild("Damage", {0, 1, 0}).Add<WorldText>().SetText(fmt::format("<size=24>{}", i));
    }
    Shoot();
    // One call more for 300 bars and their numbers means that sprites and texts share a batch,
    // although fills and turns differ.
    EXPECT_EQ(Service<Renderer>().Stats().drawCalls, callsWithout + 1);
    EXPECT_THAT(UiSurvey::Take().labels, testing::Contains(testing::Field(&UiSurvey::SeenLabel::text, "154")));
}

// A text may have an outline colour of its own, as the number on a hit-point bar does.
TEST_F(WorldDrawableTest, AWorldTextIsOutlinedInItsOwnOutlineColour) {
    auto& text = CreateNode("Number").Add<WorldText>();
    text.SetText("<size=60>808");
    text.outlineColor = colors::red;
    const Picture picture = Shoot();
    int outlinePixels = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.At(x, y);
            // Counts nearly pure red; pixels blended with enough of another colour at the edges
            // fall out.
            if (pixel.r > 0.8f && pixel.g < 0.2f && pixel.b < 0.2f) ++outlinePixels;
        }
    }
    EXPECT_GT(outlinePixels, 50);
}

TEST_F(WorldDrawableTest, ATextThatStaysOnScreenSlidesInWholeFromEachEdgeOnceAnyOfItIsOnIt) {
    auto& text = CreateNode("Label").Add<WorldText>();
    text.SetText("<size=40>Common Commando Mask");
    const Vec2 screen = Service<Screen>().size;
    // Used as the depth for each pixel tried, so that sizes measured at different places can be
    // compared.
    const float distance = glm::distance(camera.node().Position(), Vec3(0));
    // Pixels from the bottom left, as the camera counts them.
    const auto seen = [&](Vec2 pixel) -> std::optional<Rect> {
        text.node().SetPosition(camera.ScreenToWorld(Vec3(pixel, distance)));
        const auto labels = UiSurvey::Take().labels;
        // Nothing listed means that no part of the text is on the screen.
        if (labels.empty()) return {};
        return labels.at(0).rect;
    };
    // The full size, measured in the middle where nothing is cut off. It has to be narrower than
    // the screen, or the text could not fit in whole further down.
    const Vec2 whole = seen(screen / 2.0f).value().Size();
    ASSERT_LT(whole.x, screen.x);
    // The survey's rectangle covers just the visible part. That is why an unchanged size in the
    // checks below shows that the text is whole.
    EXPECT_LT(seen({2, screen.y / 2}).value().Size().x, whole.x * 0.9f) << "cut off";

    text.staysOnScreen = true;
    const Vec2 middle = screen / 2.0f;
    // Two pixels inside each edge in turn, where the text would hang over if it did not slide.
    for (const Vec2& pixel :
         {Vec2(2, middle.y), Vec2(screen.x - 2, middle.y), Vec2(middle.x, 2), Vec2(middle.x, screen.y - 2)}) {
        const std::optional<Rect> rect = seen(pixel);
        ASSERT_TRUE(rect) << pixel.x << ", " << pixel.y;
        EXPECT_THAT(rect->Size(), IsNear(whole, 1)) << pixel.x << ", " << pixel.y;
        EXPECT_TRUE(glm::all(glm::greaterThan(rect->min, Vec2(0)))) << pixel.x << ", " << pixel.y;
        EXPECT_TRUE(glm::all(glm::lessThan(rect->max, screen))) << pixel.x << ", " << pixel.y;
    }
    EXPECT_THAT(seen(middle).value().Size(), IsNear(whole, 1)) << "a text in the middle stays where it is";
    EXPECT_FALSE(seen({-whole.x, middle.y})) << "one that lies wholly beyond the edge is not pulled in";
}

}  // namespace
