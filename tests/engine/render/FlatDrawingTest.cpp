/*
 * Tests the drawing of shapes, sprites and text by reading single pixels. The fixture hooks one
 * callback into the Screen pass, which fills the screen with the backdrop, runs the current scene
 * and flushes the batch. Draw swaps in a new scene and shoots a picture, and At then reads from it
 * in the same y-up coordinates that the scene drew with. Colors are compared with LooksLike rather
 * than exactly, and draw calls come from the renderer's statistics.
 */
#include "engine/render/sprites/QuadBatch.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "support/RenderTest.h"

namespace {

constexpr Color backdrop = Color::Hex(0x3F66D0);
constexpr Color ink = Color::Hex(0x1D1B3A);

class FlatDrawingTest : public RenderTest {
protected:
    FlatDrawingTest() {
        Service<Renderer>().On(Pass::Screen, [this](const View& view) {
            batch.Begin(view.viewProjection);
            batch.DrawSprite({}, {{}, Service<Screen>().size}, {backdrop});
            // Calling an empty std::function throws, so a picture may be taken only once Draw has
            // set a scene.
            scene();
            batch.Flush();
        });
    }

    void Draw(std::function<void()> newScene) {
        scene = std::move(newScene);
        picture = Shoot();
    }

    /// With y up, as it was drawn.
    Color At(int x, int y) const { return picture.At(x, picture.height - 1 - y); }

    void Write(std::string_view markup, Vec2 place, float size, const TextPaint& paint = {}) {
        TextLayout layout;
        layout.SetText(markup);
        layout.SetFormat({.size = size});
        // A box whose corners meet has no size, and the text comes out centred on that point.
        layout.SetBox({place, place});
        layout.Draw(batch, paint);
    }

    QuadBatch& batch = Service<QuadBatch>();
    std::function<void()> scene;
    Picture picture;
};

TEST_F(FlatDrawingTest, ShapesBlendsAndClipsShareOneDrawCall) {
    Draw([&] {
        batch.DrawRounded({{0, 0}, {100, 100}}, {.radius = 40, .bottomRadius = 0}, {colors::red});
        batch.DrawRounded({{100, 0}, {200, 100}}, {.stroke = 10}, {colors::red});
        // This covers the upper half of a ring around (300, 100): row 185 is 85 from the centre
        // and on the ring, row 15 lies opposite on the missing half, and row 150 is in the hole.
        batch.DrawArc({300, 100}, 100, 30, {.start = 90, .degrees = -180}, {colors::green});
        const RoundedShape disc{.radius = 40};
        batch.DrawRounded({{10, 260}, {90, 340}}, disc, {.color = {0.5f, 0, 0, 1}, .additive = 1});
        // Gray is weighted by how bright each channel looks, so pure green becomes 0.59 of white,
        // not a third.
        batch.DrawRounded({{110, 260}, {190, 340}}, disc, {.color = colors::green, .grayscale = 1});
        batch.DrawRounded({{210, 260}, {290, 340}}, disc, {colors::black.WithAlpha(0.5f)});
        // Mirrored about x 100, the last sprite still covers 0 to 100, but its winding is
        // reversed. The clip is not mirrored with it: it keeps x from 50 on, so 75 is red and 25
        // shows the backdrop.
        batch.SetMatrix(Compose({100, 500, 0}, {}, {-1, 1, 1}));
        batch.SetClip(Rect{{50, 0}, {600, 1200}});
        batch.DrawSprite({}, {{0, 0}, {100, 100}}, {colors::red});
    });
    const std::tuple<int, int, Color> expected[] = {
        {1, 1, colors::red},
        {3, 96, backdrop},
        {105, 50, colors::red},
        {150, 50, backdrop},
        {300, 185, colors::green},
        {300, 15, backdrop},
        {300, 150, backdrop},
        {50, 300, backdrop + Color{0.5f, 0, 0, 0}},
        {150, 300, colors::white * 0.59f},
        {250, 300, backdrop * 0.5f},
        {75, 550, colors::red},
        {25, 550, backdrop},
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(At(x, y), LooksLike(color)) << x << ", " << y;
    // Blending, additive color, grayscale, matrix and clip all change between these shapes, and
    // none of them may split the batch.
    EXPECT_EQ(Service<Renderer>().Stats().drawCalls, 1);
}

TEST_F(FlatDrawingTest, SpritesStandUprightRepeatAndFill) {
    const Sprite disc("fx-disc");
    Draw([&] {
        batch.DrawSprite(Sprite("diamond"), {{0, 0}, {96, 96}});
        // Tiles are 100 wide and shifted by half of one, so discs are centred at x 100 and 200.
        // Near their top, at row 290, x 200 hits a disc and x 150 falls between two.
        batch.DrawTiled(disc, {{0, 200}, {300, 300}}, {3, 1}, {0.5f, 0});
        // Of the four quarters, 270 degrees leave out the upper left one, where (30, 470) lies.
        batch.DrawRadial(disc, {{0, 400}, {100, 500}}, {0, 270});
        // The last argument cuts the sprite to its left half without stretching it: x 45 is on the
        // disc and x 55 is bare.
        batch.DrawSprite(disc, {{0, 600}, {100, 700}}, {}, {{0, 0}, {0.5f, 1}});
    });
    const std::tuple<int, int, Color> expected[] = {
        {48, 45, Color::Hex(0x45D0FA)},
        {20, 20, backdrop},
        {200, 290, colors::white},
        {150, 290, backdrop},
        {70, 470, colors::white},
        {30, 430, colors::white},
        {30, 470, backdrop},
        {45, 690, colors::white},
        {55, 650, backdrop},
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(At(x, y), LooksLike(color)) << x << ", " << y;
}

TEST_F(FlatDrawingTest, TextHasAnOutlineThatIsHeavierBelowAndSurvivesALostContext) {
    // The capital is 140 high, with 15 of ink above and 27 below.
    const auto check = [&] {
        Draw([&] {
            Write("I", {100, 200}, 200);
            // The markup replaces the paint's color but keeps its opacity, and the outline must
            // not show through the half-clear letter. The sprite below ignores the paint's red
            // altogether.
            Write("<color=#ff0000>I", {300, 200}, 200, {.color = colors::white.WithAlpha(0.5f)});
            Write("<sprite=\"fx-disc\" index=0>", {500, 200}, 60, {.color = colors::red});
        });
        // Centred on 200, the capital spans rows 130 to 270 and its ink reaches from 103 to 285.
        // So 281 and 107 are ink, 264 and 136 are the letter, and 290 and 98 are just outside.
        const std::pair<int, Color> column[] = {{290, backdrop},      {281, ink}, {264, colors::white},
                                                {136, colors::white}, {107, ink}, {98, backdrop}};
        for (const auto& [y, color] : column) EXPECT_THAT(At(100, y), LooksLike(color)) << y;
        EXPECT_THAT(At(300, 200), LooksLike(Lerp(backdrop, colors::red, 0.5f)));
        EXPECT_THAT(At(500, 200), LooksLike(colors::white));
    };
    check();
    Service<Gpu>().ContextLost();
    check();
}

TEST_F(FlatDrawingTest, OnAFullPageThePortraitLongestUnusedMakesRoom) {
    constexpr int places = 64;
    const auto placeOf = [](int number) {
        return Service<SpriteAtlas>().Locate(Sprite(fmt::format("model:Absent{}", number))).uv;
    };
    std::vector<Rect> taken;
    for (int number = 0; number < places; ++number) taken.push_back(placeOf(number));
    // Asking again counts as a use, which leaves number 1 as the one unused for longest. The
    // newcomer gets its place, and number 2 stays where it was.
    EXPECT_EQ(placeOf(0), taken[0]);
    EXPECT_EQ(placeOf(places), taken[1]);
    EXPECT_EQ(placeOf(2), taken[2]);
    // One error for each of the 65 names; asking again for 0 and 2 adds none.
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(places + 1)) << "missing models are reported before any drawing";
}

}  // namespace
