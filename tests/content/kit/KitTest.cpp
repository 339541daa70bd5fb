/*
 * Builds widgets on a canvas, renders them and checks the colours, draw calls and clicks that come
 * out. Seen takes a fresh picture at each call, so it shows whatever the test changed just before,
 * while Send feeds the pointer into the Ui and lets some time pass for the widget to react. What
 * is added later is drawn over what came earlier, so tests lay their background strip first.
 */
#include "content/kit/Kit.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSurvey.h"
#include "gallery/UiSampler.h"
#include "support/RenderTest.h"

namespace {

class Kit : public RenderTest {
protected:
    /// Of a new picture, at a point in canvas units from the middle.
    Color Seen(Vec2 point) { return Shoot().At(ToInt(300 + point.x), ToInt(600 - point.y)); }
    static int DrawCalls() { return Service<Renderer>().Stats().drawCalls; }
    /// A strip of one colour across the canvas, behind what the test puts on it. It lets taps through.
    Image& Strip(Color color, float height, float y = 0) {
        Image& strip = AddRect(root, "Strip", at::MiddleStrip(height, y)).node().Add<Image>(Sprite(), color);
        strip.catchesTaps = false;
        return strip;
    }

    // Takes picture pixels with y pointing down, unlike Seen, which takes canvas units from the
    // middle with y pointing up. The pixel {300, 600} is the point {0, 0} of Seen.
    void Send(PointerEvent::Kind kind, Vec2 pixel) {
        Service<Ui>().Send(PointerEvent{kind, 0, pixel.x, pixel.y});
        RunSeconds(0.3f);
    }

    Node& root = Canvas::AddTo(CreateNode("Canvas")).node();
};

TEST_F(Kit, AFullScreenWithAPopupAndAModelTakesAtMostTwentyDrawCalls) {
    BuildSampleChoice(root);
    BuildSamplePopup(root);
    Shoot();  // The first picture also paints the portraits.
    Shoot();
    EXPECT_LE(DrawCalls(), 20);
}

TEST_F(Kit, EveryColorHasItsSprites) {
    // Goes through the enums themselves, so a colour added without its sprites fails here.
    for (const kit::Hue hue : EnumValues<kit::Hue>()) EXPECT_TRUE(kit::ButtonSprite(hue) && kit::StripSprite(hue));
    for (const kit::TileColor color : EnumValues<kit::TileColor>()) EXPECT_TRUE(kit::TileSprite(color));
}

TEST_F(Kit, APopupClosesByItsCrossAndBackdropButNotByItsPanel) {
    int closes = 0;
    const Template popup("Popup", [&](Node& node) {
        const auto parts = kit::Popup(node, "Title");
        parts.close->onClick.Subscribe([&] { ++closes; });
        parts.backdrop.button.onClick.Subscribe([&] { closes += 10; });
    });
    Instantiate(popup, {.parent = &root});
    // The cross adds 1 and the backdrop 10, so the sum tells who was tapped: 1 + 0 + 10 = 11 for
    // the cross, the panel in the middle and the backdrop in the corner. The handlers only count
    // and leave the popup open, which lets one popup take all three taps.
    for (const Vec2& pixel : {UiSurvey::Locate("CloseButton").value().Center(), Vec2(300, 600), Vec2(5, 5)}) {
        Send(PointerEvent::Kind::Down, pixel);
        Send(PointerEvent::Kind::Up, pixel);
    }
    EXPECT_EQ(closes, 11);
}

TEST_F(Kit, AButtonSquashesUnderTheFingerAndRecoversInAPause) {
    // With the game's time stopped, the squash can only show if it runs on unscaled time.
    Time::SetScale(0);
    Strip(colors::white, 400);
    kit::Button(root, "", {.at = at::Center({200, 80})});
    // The button is 200 wide, so its edge lies at -100 and this point 1.5 inside it, on the dark
    // outline. Once the button shrinks below 98.5% of its width, the white strip shows here
    // instead.
    const Vec2 edge{-98.5f, 0};
    EXPECT_THAT(Seen(edge), LooksLike(palette::ink, 0.1f));
    Send(PointerEvent::Kind::Down, {300, 600});
    EXPECT_THAT(Seen(edge), LooksLike(colors::white));
    Send(PointerEvent::Kind::Up, {300, 600});
    EXPECT_THAT(Seen(edge), LooksLike(palette::ink, 0.1f));
}

TEST_F(Kit, ANameplateLiesUnderItsWholeTextAndGrowsWithIt) {
    Strip(colors::white, 400);
    // The width of 0 leaves it to the text to make the plate wide enough.
    Label& name = kit::Nameplate(root, "Daily", {.at = at::Center({0, 26})});
    for (const char* text : {"Daily", "Ultimate abilities"}) {
        name.SetText(text);
        const Rect letters = name.TextExtent();
        const float end = name.rect().LocalRect().max.x;
        // Guards the checks below, which would prove little if the text measured as nothing.
        EXPECT_GT(letters.Size().x, 20) << text;
        for (const float x : {letters.min.x - 4, letters.max.x + 4}) {
            EXPECT_THAT(Seen({x, 0}), LooksLike(palette::well, 0.05f)) << text << " " << x;
        }
        EXPECT_THAT(Seen({end + 3, 0}), LooksLike(colors::white)) << text;
        EXPECT_THAT(Seen({-end - 3, 0}), LooksLike(colors::white)) << text;
    }
    // The plate has to vanish together with its label.
    name.node().SetActive(false);
    EXPECT_THAT(Seen({0, 0}), LooksLike(colors::white));
}

TEST_F(Kit, ImagesFillFadeAndTurnGray) {
    Strip(colors::black, 400);
    auto& group = kit::Group(root, "Group");
    Image& image = kit::Box(group, colors::red, {.at = at::Center({200, 200})});
    image.SetFillAmount(0.3f);
    using From = Image::FillFrom;
    // With 0.3 of a box of 200 filled from the left, red reaches from -100 to -40: the point at
    // -60 is red and its opposite at 60 is not. Going round from the top, 0.3 is 108 degrees, and
    // {60, 20} lies at about 72 of them. Each point is paired with its opposite, which must still
    // be black.
    const std::vector<std::pair<From, Vec2>> filledPoints{
        {From::Left, {-60, 0}}, {From::Right, {60, 0}},      {From::Bottom, {0, -60}},
        {From::Top, {0, 60}},   {From::Clockwise, {60, 20}}, {From::CounterClockwise, {-60, 20}}};
    for (const auto& [from, point] : filledPoints) {
        image.fillFrom = from;
        EXPECT_THAT(Seen(point), LooksLike(colors::red)) << EnumName(from);
        EXPECT_THAT(Seen(-point), LooksLike(colors::black)) << EnumName(from);
    }

    image.SetFillAmount(1);
    group.SetAlpha(0.5f);
    // Half of the red over the black strip leaves 0.5 in the red channel.
    EXPECT_THAT(Seen({50, 50}), LooksLike({0.5f, 0, 0}));
    group.SetGrayscale(1);
    const Color gray = Seen({50, 50});
    // Without the gray, red would exceed blue by 0.5 here.
    EXPECT_NEAR(gray.r, gray.b, 0.01f);
}

// Its plate shades the ground a little, but the knob is solid at rest as in a thumb's hold.
TEST_F(Kit, TheGroundShowsThroughTheJoysticksPlateButNotItsKnob) {
    constexpr Color grass = Color::Hex(0x86D04E);
    Strip(grass, 1200);
    Joystick& joystick = kit::Joystick(root);
    // Halfway down the knob's face, which runs from white to a pale blue.
    constexpr Color face = Color::Hex(0xE5EBFA);
    const Vec2 knob = UiSurvey::Locate("Knob").value().Center();
    // 0.4 of the base's height from its middle is still within the base, whose edge is at 0.5.
    const Vec2 plate = knob + Vec2(0, joystick.base->Size().y * 0.4f);
    // Reads both points from one picture, so they belong to the same frame.
    const auto seen = [&] {
        const Picture picture = Shoot();
        return std::pair{picture.At(ToInt(knob.x), ToInt(knob.y)), picture.At(ToInt(plate.x), ToInt(plate.y))};
    };
    const auto [restingKnob, restingPlate] = seen();
    EXPECT_THAT(restingKnob, LooksLike(face, 0.03f));
    EXPECT_THAT(restingPlate, testing::Not(LooksLike(grass, 0.05f)));
    // The grass has about 0.82 of green to 0.53 of red. A plate that hid it would not keep this
    // lead of green.
    EXPECT_GT(restingPlate.g, restingPlate.r + 0.1f) << "the grass shows through";

    Send(PointerEvent::Kind::Down, knob);
    const auto [heldKnob, heldPlate] = seen();
    EXPECT_THAT(heldKnob, LooksLike(restingKnob, 0.01f));
    EXPECT_THAT(heldPlate, LooksLike(restingPlate, 0.01f));
}

TEST_F(Kit, AModelIsDrawnBetweenImagesAndClippedLikeThem) {
    Strip(colors::black, 1200);
    // The window fills the upper half of the canvas, so its lower edge runs through the middle of
    // the picture. The doll is hung low enough to cross that edge: it shows 30 units above and is
    // cut off 30 units below.
    Node& window = AddRect(root, "Window", at::Top({600, 600})).node();
    window.Add<ClipRect>();
    window.Add<ModelView>();
    Node& doll = window.AddChild("Doll", {0, -850, 0});
    doll.SetLocalScale(200);
    AddModel(doll, "Soldier");
    // Added after the window, so it must cover the model as it would cover an image.
    Strip(colors::red, 20, 100);

    EXPECT_THAT(Seen({0, 30}), testing::Not(LooksLike(colors::black)));
    EXPECT_THAT(Seen({0, -30}), LooksLike(colors::black));
    EXPECT_THAT(Seen({0, 100}), LooksLike(colors::red));
}

TEST_F(Kit, HundredsOfWorldBarsFaceTheCameraInOneDrawCall) {
    AddCamera();
    // This picture gives the count of draw calls that the bars are measured against.
    Shoot();
    const int withoutBars = DrawCalls();
    for (int i = 0; i < 300; ++i) {
        // Three columns at x = -6, 0 and 6, and a hundred rows from z = 0 to 198. The quarter turn
        // below would show the bars edge-on if they did not face the camera by themselves.
        Node& node = CreateNode("Bar", {i % 3 * 6 - 6, 3, i / 3 * 2});
        node.SetLocalEuler({0, 90, 0});
        WorldCanvas::AddTo(node, {120, 20});
        kit::Bar(node, {.at = at::Fill(), .color = colors::red, .value = 0.5f});
    }
    const Picture picture = Shoot();
    EXPECT_EQ(DrawCalls(), withoutBars + 1);
    // The bar at x = 0 is half full, so its fill lies left of the middle and the empty well right
    // of it.
    EXPECT_GT(ColorAt(picture, {-1, 3, 0}).r, 0.9f);
    EXPECT_THAT(ColorAt(picture, {1, 3, 0}), LooksLike(palette::well));
}

// A sticker's word grows with its height, but a low one still reads at the least size of text.
TEST_F(Kit, AStickersWordIsNeverSmallerThanTheLeastSizeOfText) {
    // The word takes 0.56 of the height, but at least 18: heights of 30 and 32 would give 16.8 and
    // 17.92 and are raised to 18, while 48 gives 26.88.
    const struct {
        Vec2 size;
        float word;
    } cases[] = {{{120, 30}, 18}, {{120, 32}, 18}, {{170, 48}, 48 * 0.56f}};
    for (const auto& [size, word] : cases) {
        const Label& label = kit::Tag(root, "NEW", {.at = at::Center(size)}).label;
        EXPECT_FLOAT_EQ(label.ShownSize(), word) << size.y;
    }
}

}  // namespace
