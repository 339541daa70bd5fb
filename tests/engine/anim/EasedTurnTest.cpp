#include "engine/anim/EasedTurn.h"
#include "support/EngineTest.h"

namespace {

class EasedTurnTest : public EngineTest {
protected:
    static constexpr Vec3 mouthAt{0, 1, 2};
    static constexpr float turned = 90;

    EasedTurnTest() {
        mouth = figure.AddChild("Mouth", mouthAt);
        turn = figure.Add<EasedTurn>();
        RunFrames(1);
    }

    /// Turned at once, as the rules turn a body; the figure is then drawn well behind it for a frame.
    void TurnBody() {
        body.SetEulerAngles({0, turned, 0});
        RunFrames(1);
        ASSERT_GT(std::abs(DeltaAngle(turned, HeadingOf(figure.Forward()))), 10);
    }

    Node& body = CreateNode("Body", {3, 0, 4});
    Node& figure = body.AddChild("Figure");
    Ref<Node> mouth;
    Ref<EasedTurn> turn;
};

TEST_F(EasedTurnTest, APointOfTheFigureIsReadWhereTheBodysFacingPutsIt) {
    TurnBody();
    const Vec3 ruled = body.Position() + body.Rotation() * mouthAt;
    EXPECT_GT(Distance(mouth->Position(), ruled), 0.2f) << "drawn behind";
    EXPECT_THAT(EasedTurn::InLine(*mouth), IsNear(ruled));
    EXPECT_THAT(EasedTurn::InLine(body), IsNear(body.Position())) << "not a part of the figure";
    RunSeconds(0.5f);
    EXPECT_THAT(mouth->Position(), IsNear(ruled, 0.01f));
}

// One hidden in the midst of a turn and shown again is drawn in line with its body, not off by the turn it was in.
TEST_F(EasedTurnTest, AFigureHiddenMidTurnComesBackInLine) {
    TurnBody();
    figure.SetActive(false);
    RunFrames(1);
    figure.SetActive(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(DeltaAngle(turned, HeadingOf(figure.Forward())), 0, 0.5f);
    EXPECT_THAT(EasedTurn::InLine(*mouth), IsNear(mouth->Position()));
}

// A body that is tumbled through the air, as one carried off is, has no heading to trail: the figure keeps to it
// exactly, rather than swinging about whenever its forward points nearly up or down.
TEST_F(EasedTurnTest, AFigureKeepsToATumblingBody) {
    const Quat tumbled = Euler(170, 250, 60);
    float worst = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        body.SetRotation(Slerp(Euler(0, 0, 0), tumbled, static_cast<float>(frame) / 30));
        RunFrames(1);
        worst = std::max(worst, Distance(mouth->Position(), body.Position() + body.Rotation() * mouthAt));
    }
    EXPECT_LT(worst, 0.01f);
}

}  // namespace
