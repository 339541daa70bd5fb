/*
 * Tests the renderer from end to end, by drawing small scenes and reading pixels and statistics.
 * The fixture sets up a camera, a blue background and one cube of known size and paint; tests
 * change its node or its material, shoot a picture and look up the color at a world position.
 * Screen-space tests hook a callback into the Screen pass, and Shoot runs it for each picture.
 * Such callbacks refer to variables of the test body, so pictures may be taken only while these
 * are alive. Several tests compare whole pictures, before and after a lost context or a change of
 * the portrait sheet.
 */
#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/mesh/ModelReader.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Sun.h"
#include "engine/render/island/Island.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/render/sprites/WorldDrawable.h"
#include "support/InlineAssets.h"
#include "support/RenderTest.h"

namespace {

constexpr Color paint = Color::Hex(0xC89664);
constexpr Color ink = Color::Hex(0x131129);
// Of a cube that stands at the origin.
constexpr Vec3 top{0, 4, 0};
// The cube is 4 on each side with its middle at y 2, so its near face is at z -2.
constexpr Vec3 front{0, 2, -2};

const Model& Cube() {
    // Static, so that all tests share one parsed model, which outlives every node that shows it.
    static const Json entry =
        Json::parse(R"({"parts": [{"box": [4, 4, 4], "at": [0, 2, 0], "bevel": 0, "color": "#c89664"}]})");
    static const Model cube = ReadModel("Cube", {entry, "test"}, Models().Source());
    return cube;
}

// Members are initialized from top to bottom, so the cube's node exists before its model is added.
// The material is a reference into that model: writing to it changes the next picture.
class RendererTest : public RenderTest {
protected:
    // Pure blue has no red and full blue, which lets the tests tell it from both paint and ink by
    // a single channel.
    RendererTest() { camera.background = colors::blue; }

    Camera& camera = AddCamera();
    Node& cube = CreateNode("Cube");
    Material& material = AddModel(cube, Cube()).material;
};

TEST_F(RendererTest, ShadesInBandsAndKeepsOutlinesAsWideAtAnyDistance) {
    const auto outlinePixels = [&] {
        const Picture picture = Shoot();
        const int row = picture.height - ToInt(camera.WorldToScreen(cube.TransformPoint(top)).y);
        float covered = 0;
        for (int x = 0; x < picture.width / 2; ++x) {
            const Color pixel = picture.At(x, row);
            // Adds up how much of each pixel the outline covers, rather than counting pixels. Blue
            // falls from 1 in the background to about 0.19 in the outline, so a pixel with 0.6
            // counts as half. Paint is left out by its red of 0.78, and only the left half is
            // scanned to meet a single edge.
            if (pixel.r < 0.2f) covered += InverseLerp(1, Lerp(ink, paint, 0.13f).b, pixel.b);
        }
        return covered;
    };
    const Picture picture = Shoot();
    EXPECT_THAT(ColorAt(picture, top), LooksLike(paint));
    EXPECT_THAT(ColorAt(picture, front), LooksLike(paint * Color{0.86f, 0.85f, 0.93f}));

    EXPECT_NEAR(outlinePixels(), 1.5f, 0.8f);
    // Elsewhere and at half the size, the outline must still be as wide in pixels.
    cube.SetPosition({0, 21, -17.5f});
    cube.SetLocalScale(0.5f);
    EXPECT_NEAR(outlinePixels(), 1.5f, 0.8f);
}

// The walls of a base rise from seeds of a hundredth of their size, and a body shrinks away to one.
TEST_F(RendererTest, AModelShrunkToASeedLeavesNoSpeckOfOutline) {
    const auto inkPixels = [&] {
        const Picture picture = Shoot();
        const Vec3 middle = camera.WorldToScreen(cube.TransformPoint({0, 2, 0}));
        const int column = ToInt(middle.x), row = picture.height - 1 - ToInt(middle.y);
        constexpr int reach = 8;
        int ink = 0;
        for (int y = row - reach; y <= row + reach; ++y) {
            for (int x = column - reach; x <= column + reach; ++x) {
                const Color pixel = picture.At(x, y);
                // Paint fails the test for red and the background the one for blue, so only
                // outline is counted, in a square of 17 by 17 pixels around the model's middle.
                ink += pixel.r < 0.3f && pixel.b < 0.5f;
            }
        }
        return ink;
    };
    cube.SetLocalScale(0.01f);
    EXPECT_EQ(inkPixels(), 0);
    // A tenth of its size is small, but it is at rest there, and is drawn as usual.
    cube.SetLocalScale(0.1f);
    EXPECT_GT(inkPixels(), 0);
}

TEST_F(RendererTest, EachInstanceHasItsOwnMaterial) {
    // Paint is (0.78, 0.59, 0.39). An emission of 25 just saturates red at 1 and leaves the rest,
    // and gray is 0.3 of the red, 0.59 of the green and 0.11 of the blue, which makes 0.625.
    const std::pair<Material, Color> cases[] = {
        {{.tint = {1, 0.5f, 0}}, paint * Color{1, 0.5f, 0}},
        {{.opacity = 0.5f}, Lerp(colors::blue, paint, 0.5f)},
        {{.opacity = 0}, colors::blue},
        {{.flash = colors::white}, colors::white},
        {{.emission = {25, 0, 0}}, {1, paint.g, paint.b}},
        {{.grayscale = 1}, {0.625f, 0.625f, 0.625f}},
    };
    const Vec3 beside{6, 0, 0};
    AddModel(CreateNode("Plain", beside), Cube());
    for (const auto& [changed, expected] : cases) {
        // Assigns the whole material, so nothing of the previous case is left over. The plain cube
        // beside it shows that the change does not leak into another instance of the same mesh.
        material = changed;
        const Picture picture = Shoot();
        EXPECT_THAT(ColorAt(picture, top), LooksLike(expected));
        EXPECT_THAT(ColorAt(picture, top + beside), LooksLike(paint));
    }
}

TEST_F(RendererTest, DrawsMirroredModelsButNotHiddenOnes) {
    // A negative scale turns the winding of the triangles around, and the faces must not be culled
    // for it.
    cube.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorAt(Shoot(), top), LooksLike(paint));

    // Three ways not to be drawn: on a layer that the world does not show, inactive, and out of
    // view.
    cube.SetLayer(Layer::Preview);
    Node& off = CreateNode("Off");
    AddModel(off, Cube());
    off.SetActive(false);
    AddModel(CreateNode("Out of view", {40, 0, 0}), Cube());
    EXPECT_THAT(ColorAt(Shoot(), top), LooksLike(colors::blue));
    // Fewer triangles than a single cube has means that none of the three was submitted, not even
    // the one that no pixel could reveal.
    EXPECT_LT(Service<Renderer>().Stats().triangles, Cube().mesh.TriangleCount());
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunOnGroundAlone) {
    Node& floor = CreateNode("Floor", {0, -0.4f, 0});
    // The floor's top comes to -0.4 + 4 * 0.1 = 0, where the cube stands, and it reaches 10 to
    // each side.
    floor.SetLocalScale({5, 0.1f, 5});
    Material& floorMaterial = AddModel(floor, Cube()).material;
    floorMaterial.isGround = true;
    const Vec3 shaded{3.6f, 0, 2};

    const Picture picture = Shoot();
    EXPECT_THAT(ColorAt(picture, shaded), LooksLike(paint * Color{0.68f, 0.72f, 0.88f}));
    // The same distance on the other side of the cube, towards the sun, stays lit.
    EXPECT_THAT(ColorAt(picture, -shaded), LooksLike(paint));
    EXPECT_THAT(ColorAt(picture, top), LooksLike(paint));

    Service<Screen>().quality = GraphicsQuality::Low;
    auto& sun = CreateNode("Sun").Add<Sun>();
    // Color and ambient are set alike, so the point that was in shadow must show the paint times
    // exactly this color.
    sun.color = sun.ambient = {0.5f, 0.5f, 1};
    EXPECT_THAT(ColorAt(Shoot(), shaded), LooksLike(paint * sun.color));
}

TEST_F(RendererTest, AFigureThatShrinksAwayTakesItsShadowAlong) {
    cube.SetPosition({0, -0.4f, 0});
    // The cube serves as a floor here, with its top at height 0.
    cube.SetLocalScale({5, 0.1f, 5});
    material.isGround = true;
    // A post, with specks on the ground that widen its shadow's disc.
    static const Model post = ModelFrom(R"({"palette": {"paint": "#c89664"}, "parts": [{"color": "paint", "group": [
        {"box": [0.4, 3, 0.4], "at": [0, 1.5, 0], "bevel": 0}, {"box": [0.1, 0.1, 0.1], "at": [2, 0, 2], "bevel": 0},
        {"box": [0.1, 0.1, 0.1], "at": [-2, 0, -2], "bevel": 0}]}]})");
    // The player keeps a pointer to the set, so it must outlive the figure, which the test body
    // does not destroy. "Shrink" scales the root in the pose, not the node, so a shadow sized by
    // the node alone would stay.
    static const ClipSet clips = ClipSetFrom(R"({"clips": {
        "Stand": {"length": 1}, "Shrink": {"length": 1, "tracks": {"root.scale": [0.01, 0.01, 0.01]}}}})");
    Node& figure = CreateNode("Post");
    AddModel(figure, post);
    auto& player = figure.Add<ClipPlayer>();
    player.clips = &clips;
    // Beside the post and off the line between the two specks, so that only the shadow's disc can
    // darken it.
    const Vec3 beside{1, 0, -1};

    player.PlayFrom("Stand", 0);
    RunFrames(1);
    EXPECT_LT(ColorAt(Shoot(), beside).r, paint.r * 0.9f);
    player.PlayFrom("Shrink", 1);
    RunFrames(10);
    EXPECT_THAT(ColorAt(Shoot(), beside), LooksLike(paint));
}

TEST_F(RendererTest, CloudsShadePartOfTheGroundAtHighQualityOnly) {
    cube.SetLocalScale({20, 0.01f, 20});
    material.isGround = true;
    const auto shadedShare = [&] {
        const Picture picture = Shoot();
        constexpr int step = 20;
        float shaded = 0;
        for (int y = 0; y < picture.height; y += step) {
            for (int x = 0; x < picture.width; x += step) shaded += picture.At(x, y).r < paint.r * 0.9f;
        }
        // Each sample stands for 20 by 20 pixels. A picture of 600 by 1200 has 1800 samples, so if
        // all were shaded the share would be 1800 * 400 / 720000 = 1.
        return shaded * step * step / static_cast<float>(picture.width * picture.height);
    };
    EXPECT_EQ(shadedShare(), 0);
    Service<Screen>().quality = GraphicsQuality::High;
    // Clouds may cover a tenth to six tenths: some shade must be there, but not everywhere.
    EXPECT_NEAR(shadedShare(), 0.35f, 0.25f);
}

TEST_F(RendererTest, ModelsInTheScreenPassIgnoreTheWorldsDepthAndAreClipped) {
    Node& preview = CreateNode("Preview", {300, 400, 500});
    preview.SetLayer(Layer::Preview);
    // The Screen pass measures in pixels, so the cube becomes 400 wide, from x 100 to 500 and y
    // 400 to 800.
    preview.SetLocalScale(100);
    AddModel(preview, Cube()).material.flash = colors::green;
    // A coarser rendering of the world must not change the coordinates or the clip of what the
    // Screen pass draws.
    Service<Screen>().renderWidth = 150;
    Service<Renderer>().On(Pass::Screen, [&](const View& view) {
        Service<Renderer>().DrawModels(preview, view, Rect{{0, 0}, {320, 1200}});
    });

    const Picture picture = Shoot();
    // The cube covers both 300 and 450, but the clip ends at 320, so the second shows the
    // background. At 50 there is no cube at all.
    EXPECT_THAT(picture.At(300, 550), LooksLike(colors::green));
    EXPECT_THAT(picture.At(450, 550), LooksLike(colors::blue));
    EXPECT_THAT(picture.At(50, 550), LooksLike(colors::blue));
}

// A model drawn within a fading layer fades with the rest of it, rather than going straight to the screen.
TEST_F(RendererTest, AModelInAFadingLayerFadesWithIt) {
    Node& preview = CreateNode("Preview", {300, 400, 500});
    preview.SetLayer(Layer::Preview);
    preview.SetLocalScale(100);
    AddModel(preview, Cube()).material.flash = colors::green;
    std::optional<float> layerOpacity;
    Service<Renderer>().On(Pass::Screen, [&](const View& view) {
        const auto drawModel = [&] { Service<Renderer>().DrawModels(preview, view); };
        // Drawn directly while no opacity is set, and within a layer after that, so the same
        // callback gives both the reference and the faded picture.
        layerOpacity ? Service<Renderer>().DrawLayer(drawModel, *layerOpacity) : drawModel();
    });
    constexpr int column = 300, row = 550;
    const Color opaque = Shoot().At(column, row);
    ASSERT_THAT(opaque, LooksLike(colors::green));
    // What lies behind is taken from a picture without the preview, as the world's own cube may be
    // there and not just the background.
    preview.SetActive(false);
    const Color behind = Shoot().At(column, row);
    preview.SetActive(true);

    layerOpacity = 0.5f;
    EXPECT_THAT(Shoot().At(column, row), LooksLike(Lerp(behind, opaque, 0.5f)));
}

TEST_F(RendererTest, ModelsServeAsSpritesAndEverythingSurvivesALostContext) {
    AddIsland(CreateNode("Island"), *Islands().Find("Chapter1"));
    const Picture bare = Shoot();
    Service<Renderer>().On(Pass::Screen, [](const View& view) {
        auto& batch = Service<QuadBatch>();
        batch.Begin(view.viewProjection);
        batch.DrawSprite(Sprite("model:Soldier"), {{0, 1000}, {200, 1200}});
        batch.Flush();
    });
    const Picture picture = Shoot();
    // The sprite's y runs up from 1000, so it fills the top left corner of the picture. Its middle
    // shows the soldier, while its corner is clear and leaves the island as it was.
    EXPECT_NE(picture.At(100, 100), bare.At(100, 100));
    EXPECT_EQ(picture.At(5, 5), bare.At(5, 5));

    Service<Gpu>().ContextLost();
    // No frame runs between the two pictures, so the water stands still and every pixel can be
    // compared after all has been uploaded anew.
    EXPECT_TRUE(Shoot().pixels == picture.pixels);
}

TEST_F(RendererTest, APortraitKeepsItsPictureWhenTheSheetGrowsUnderIt) {
    int others = 0;
    Service<Renderer>().On(Pass::Screen, [&](const View& view) {
        auto& batch = Service<QuadBatch>();
        batch.Begin(view.viewProjection);
        batch.DrawSprite(Sprite("model:Soldier"), {{0, 1000}, {200, 1200}});
        for (int other = 0; other < others; ++other) {
            // The order matters: the soldier is already in the batch but not yet flushed when
            // these make the sheet grow. Its place, taken before, must still lead to its picture.
            Service<SpriteAtlas>().Locate(Sprite(fmt::format("model:Unpainted{}", other)));
        }
        batch.Flush();
    });
    const Picture alone = Shoot();
    // From one row of portraits to four.
    others = 20;
    const Picture crowded = Shoot();
    EXPECT_TRUE(crowded.pixels == alone.pixels);
    // The missing models are reported once each, and only by the second picture, as the first one
    // asks for none.
    EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(others));
}

TEST_F(RendererTest, ThePortraitUnitHoldsAWholeTextureBeforeAnyPortraitIsDrawn) {
    GLint bound = 0;
    GLint isImmutable = GL_FALSE;
    Service<Renderer>().On(Pass::Screen, [&](const View& view) {
        auto& batch = Service<QuadBatch>();
        batch.Begin(view.viewProjection);
        batch.DrawRounded({{0, 0}, {100, 100}}, {10});
        batch.Flush();
        GLint active = 0;
        // The active unit is remembered and put back, so that the query does not disturb what the
        // renderer binds next.
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        glActiveTexture(GL_TEXTURE0 + QuadBatch::portraitUnit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        // Only storage allocated in one go, with all its levels, is immutable, so this tells a
        // complete texture from one that merely has a name. With nothing bound the flag stays
        // false.
        if (bound) glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_FORMAT, &isImmutable);
        glActiveTexture(static_cast<GLenum>(active));
    });
    Shoot();
    EXPECT_NE(bound, 0);
    EXPECT_EQ(isImmutable, GL_TRUE);
}

TEST_F(RendererTest, KeepsThePagesAtTheDetailThatTheScreenSamplesAndDrawsThemAlike) {
    // In pixels from the bottom left, so the same on both screens.
    constexpr Rect icon{{0, 0}, {120, 120}}, portrait{{120, 0}, {320, 200}};
    Service<Renderer>().On(Pass::Screen, [&](const View& view) {
        auto& batch = Service<QuadBatch>();
        batch.Begin(view.viewProjection);
        batch.DrawSprite(Sprite("square-pay"), icon);
        batch.DrawSprite(Sprite("model:Soldier"), portrait);
        batch.Flush();
    });
    const Picture narrow = Shoot();
    // The narrow picture comes first, so the pages start at half detail and have to be made again
    // when the screen doubles.
    EXPECT_EQ(Service<SpriteAtlas>().StoredSide(), SpriteAtlas::pageSide / 2);

    Service<Screen>().size *= 2.0f;
    const Picture wide = Shoot();
    EXPECT_EQ(Service<SpriteAtlas>().StoredSide(), SpriteAtlas::pageSide);
    // Edges are left out, as the screens sharpen them differently.
    constexpr float edge = 16;
    for (const Rect& area : {icon, portrait}) {
        // Every eighth pixel within the margin: the icon is sampled from 16 to 96, which is 11 by
        // 11 points, and the portrait 21 by 21.
        for (float x = area.min.x + edge; x < area.max.x - edge; x += 8) {
            for (float y = area.min.y + edge; y < area.max.y - edge; y += 8) {
                const auto at = [&](const Picture& picture) {
                    // The row is counted from each picture's own height, since the wide one is
                    // twice as high and the areas are measured from the bottom.
                    return picture.At(ToInt(x), picture.height - 1 - ToInt(y));
                };
                EXPECT_THAT(at(narrow), LooksLike(at(wide), 0.06f)) << x << ", " << y;
            }
        }
    }
}

class Bar : public WorldDrawable {
    // Measured in world units: 1 wide and 0.2 high, with a radius of half the height for round
    // ends.
    void Draw(QuadBatch& batch, const View&) override { batch.DrawRounded({{-0.5f, 0}, {0.5f, 0.2f}}, {0.1f}); }
};

TEST_F(RendererTest, ACrowdWithBarsTakesFewDrawCalls) {
    constexpr int crowd = 300;
    for (int i = 0; i < crowd; ++i) {
        // Rows of 15, from x -7 to 7 and z -5 to 14. Models alternate, and each zombie has its own
        // tint and its own start in the clip, so neither may cost a draw call of its own.
        Node& zombie = CreateNode("Zombie", Vec3(i % 15 - 7, 0, i / 15 - 5));
        AddModel(zombie, i % 2 ? "Zombie" : "ZombieBrute").material.tint = Color::FromHsv({i / float{crowd}, 0.4f, 1});
        zombie.Add<ClipPlayer>().PlayFrom("Run", CosmeticRng().Value());
        zombie.AddChild("Bar", {0, 3, 0}).Add<Bar>().depth = WorldDepth::OnTop;
    }
    RunFrames(10);
    Shoot();

    const DrawStats stats = Service<Renderer>().Stats();
    // Guards the limit below: few draw calls mean nothing if part of the crowd was left out.
    EXPECT_GT(stats.triangles, crowd * Models().Find("Zombie")->mesh.TriangleCount());
    EXPECT_LE(stats.drawCalls, 30);
}

/// What each picture of the still tests draws: the whole screen filled, kept if asked, and the still laid over it at an
/// opacity if one is given.
struct StillScreen {
    Color fill = colors::red;
    bool keeps = true;
    std::optional<float> stillOpacity;

    void DrawEachPicture() const {
        // Captures this, so the struct must outlive the pictures, and a field changed between two
        // pictures takes effect in the next one.
        Service<Renderer>().On(Pass::Screen, [this](const View& view) {
            auto& batch = Service<QuadBatch>();
            batch.Begin(view.viewProjection);
            batch.DrawSprite({}, {{}, Service<Screen>().size}, {fill});
            batch.Flush();
            // Comes after the flush, which is what puts the fill on the screen, and before
            // DrawKept, so that a still does not include itself.
            if (keeps) Service<Renderer>().KeepScreen();
            if (stillOpacity) Service<Renderer>().DrawKept(*stillOpacity);
        });
    }
};

}  // namespace

// A still of the screen lies over later pictures at an opacity, until a picture goes without it.
TEST_F(RendererTest, AKeptScreenLiesOverLaterPicturesUntilOneDoesWithoutIt) {
    StillScreen screen;
    // The names refer to the fields of screen, so assigning to them changes what the callback
    // draws.
    auto& [fill, keeps, stillOpacity] = screen;
    screen.DrawEachPicture();
    // Each call takes a new picture, so the number of calls matters: a single picture without the
    // still lets it go.
    const auto middle = [this] { return Shoot().At(300, 600); };
    EXPECT_THAT(middle(), LooksLike(colors::red));

    fill = colors::blue;
    // From here on the red of the first picture remains the still, while the fill below it is
    // blue.
    keeps = false;
    stillOpacity = 0.5f;
    EXPECT_THAT(middle(), LooksLike(Lerp(colors::blue, colors::red, 0.5f)));
    stillOpacity = 1;
    EXPECT_THAT(middle(), LooksLike(colors::red));

    stillOpacity.reset();
    EXPECT_THAT(middle(), LooksLike(colors::blue));
    // It has been let go.
    stillOpacity = 1;
    // With nothing kept, DrawKept leaves the picture alone even at full opacity.
    EXPECT_THAT(middle(), LooksLike(colors::blue));
}

// A lost context takes what was kept with it: nothing stands in for the still, neither black nor an old texture.
TEST_F(RendererTest, AKeptScreenGoesWithALostContext) {
    StillScreen screen{.stillOpacity = 1};
    screen.DrawEachPicture();
    const auto middle = [this] { return Shoot().At(300, 600); };
    EXPECT_THAT(middle(), LooksLike(colors::red));

    screen.fill = colors::blue;
    screen.keeps = false;
    Service<Gpu>().ContextLost();
    EXPECT_THAT(middle(), LooksLike(colors::blue));
}
