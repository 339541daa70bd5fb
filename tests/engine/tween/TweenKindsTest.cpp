/*
 * Runs the kinds of tween on a node or component and compares places, angles and texts with values
 * worked out by hand. Track runs frames until the tween has ended and keeps the position after
 * each; at 60 frames a second, entry 29 is half a second in. Several tweens in one test follow on
 * from where the last one left the node, so their order matters.
 */
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

class TweenKinds : public EngineTest {
protected:
    /// Where the node is in each frame until the tween ends.
    std::vector<Vec3> Track(Tween tween) {
        std::vector<Vec3> places;
        while (tween.IsActive()) {
            RunFrames(1);
            places.push_back(node.Position());
        }
        return places;
    }

    Node& node = CreateNode("Tweened");
};

// Offers the accessors that the colour, alpha and text tweens work through.
struct Sign : Behaviour {
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    void SetText(std::string value) { text = std::move(value); }

    Color color;
    std::string text;
};

TEST_F(TweenKinds, TurnsGoTheShortWayOrAsWritten) {
    // The short way to -210 is 150, so halfway is 75. As written, halfway is -105, which reads as
    // 255, and 540 goes beyond a full turn with 270 at its middle.
    const std::tuple<float, tween::Turn, float> halfways[] = {
        {-210, tween::Turn::Shortest, 75}, {-210, tween::Turn::AsWritten, 255}, {540, tween::Turn::AsWritten, 270}};
    for (const auto& [yaw, turn, halfway] : halfways) {
        node.SetRotation({});
        tween::Rotate(node, {0, yaw, 0}, 1, turn).Eased(Ease::Linear);
        RunSeconds(0.5f);
        EXPECT_NEAR(node.EulerAngles().y, halfway, 0.01f);
        // A half-done tween would go on turning the node during the next case.
        tween::Kill(node);
    }
    Track(tween::LookAt(node, {5, 0, 0}, 0.2f));
    EXPECT_THAT(node.Forward(), IsNear(axis::right));
}

TEST_F(TweenKinds, JumpsArcAboveTheStraightWay) {
    const auto places = Track(tween::Jump(node, {8, 4, 0}, 3, 2, 1));
    // After a quarter of the time the first of two jumps is at its top, 1 on the straight way plus
    // 3. Halfway the node has landed, at the straight way's own height of 2.
    EXPECT_THAT(places[14], IsNear(Vec3(2, 4, 0)));
    EXPECT_THAT(places[29], IsNear(Vec3(4, 2, 0)));
    EXPECT_EQ(places.back(), Vec3(8, 4, 0));
}

TEST_F(TweenKinds, SpeedsAreKeptOnLinesAndCurves) {
    // 5 units at a speed of 10 take 0.5 s, or 30 frames. The next move runs from x = 3 to 8, again
    // 5 units.
    EXPECT_EQ(Track(tween::Move(node, {3, 0, 4}, 10).BySpeed()).size(), 30u);
    EXPECT_EQ(Track(tween::Move(node, tween::Axis::X, 8, 10).BySpeed()).size(), 30u);

    const Vec3 corner(8, 0, 10), goal(20, 2, 10);
    const auto places = Track(tween::Path(node, {corner, goal}, 6).BySpeed().Eased(Ease::Linear));
    // A speed of 6 is 0.1 a frame, on the bend too. The last step is left out, as it covers just
    // what remains.
    for (std::size_t i = 1; i + 1 < places.size(); ++i) EXPECT_NEAR(Distance(places[i - 1], places[i]), 0.1f, 0.003f);
    EXPECT_THAT(places, testing::Contains(IsNear(corner, 0.06f)));
    EXPECT_EQ(places.back(), goal);
}

TEST_F(TweenKinds, ShakesKeepToTheirAxesAndComeHome) {
    const Vec3 home(1, 2, 3);
    node.SetPosition(home);
    for (bool fadesOut : {true, false}) {
        const auto places = Track(tween::ShakePosition(node, {0.5f, 0.5f, 0}, 2, {.fadesOut = fadesOut}));
        float lateReach = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].z, home.z);
            // Looks at the last frames of 120, where a fading shake must be nearly still and the
            // other one still at full strength.
            if (i > 100) lateReach = std::max(lateReach, Distance(places[i], home));
        }
        EXPECT_NEAR(lateReach, fadesOut ? 0.1f : 0.5f, 0.03f);
        EXPECT_EQ(places.back(), home);
    }
}

TEST_F(TweenKinds, PunchesSwingBackByTheirElasticity) {
    const auto places = Track(tween::PunchPosition(node, axis::right, 1, {.elasticity = 0.5f}));
    EXPECT_NEAR(places[5].x, 1, 0.001f);
    // The swing back is a little under half the first reach: an elasticity of 0.5 halves it, and
    // the punch is already dying down.
    EXPECT_NEAR(places[11].x, -0.45f, 0.001f);
    EXPECT_EQ(places.back(), Vec3(0));
}

TEST_F(TweenKinds, AccessorsAreFoundOnReferencesPointersAndRefs) {
    Sign& sign = node.Add<Sign>();
    Track(tween::Tint(sign, colors::red, 0.1f));
    Track(tween::Fade(Ref(sign), 0.5f, 0.1f));
    EXPECT_EQ(sign.color, colors::red.WithAlpha(0.5f));

    // A float would round this goal to 2000000000, so the count has to keep whole numbers. The
    // start value shows before any frame has run.
    tween::Count(&sign, 5, 2'000'000'001, 0.1f).From(0);
    EXPECT_EQ(sign.text, "5");
    tween::Complete(sign);
    EXPECT_EQ(sign.text, "2000000001");
}

TEST_F(TweenKinds, TypingSplitsNeitherTagsNorCharacters) {
    Sign& sign = node.Add<Sign>();
    std::vector<std::string> texts;
    Track(tween::Type(sign, "<size=25>é</size><sprite name=\"x\">1<2", 1).OnStep([&] {
        if (texts.empty() || texts.back() != sign.text) texts.push_back(sign.text);
    }));
    const std::string start = "<size=25>é</size><sprite name=\"x\">";
    // Five things appear in turn: the é with both its bytes, the sprite, the 1, a less-than sign
    // that opens no tag, and the 2. The closing tag comes along with the sprite.
    EXPECT_THAT(texts, testing::ElementsAre("", "<size=25>é", start, start + "1", start + "1<", start + "1<2"));
}

}  // namespace
