/*
 * Checks the 2D world with a game of balls that drop through pegs into buckets, and with single
 * balls whose fall can be calculated. `Fix` adds shapes to a board, `Drop` adds a ball that moves,
 * and each `Ball` writes what it runs into to the fixture's `met`, in the order of the events.
 * Positions and sizes are in the board's own units, so moving or scaling the board must not change
 * the game.
 */
#include "engine/physics2d/World2D.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what it runs into, and is gone once it enters a trigger.
class Ball : public Behaviour {
public:
    explicit Ball(std::vector<std::string>& met) : met(met) {}

    void OnContactEnter2D(Collider2D& other) override {
        // Balls also hit walls, the gate and one another. Leaving these out means that an empty
        // list shows that no ball has got past the gate.
        if (other.node().name == "Peg") met.push_back("Peg");
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        met.push_back(other.node().name);
        Destroy(node());
    }

private:
    std::vector<std::string>& met;
};

class BoardTest : public EngineTest {
protected:
    BoardTest() { NewBoard(); }

    void NewBoard() {
        // On the first call, made by the constructor, `board` is still empty.
        DestroyNow(board);
        met.clear();
        board = CreateNode("Board");
        board->Add<World2D>();
    }

    Node& Fix(std::string name, Vec2 position, Shape2D shape, Collider2D::Kind kind = Collider2D::Solid) {
        Node& node = board->AddChild(std::move(name), {position, 0});
        node.Add<Collider2D>(shape, kind);
        return node;
    }

    Node& Drop(Vec2 position, float gravityScale = 150) {
        Node& ball = Fix("Ball", position, Shape2D::Circle(10));
        ball.Add<RigidBody2D>().gravityScale = gravityScale;
        ball.Add<Ball>(met);
        return ball;
    }

    /// A hopper over a triangle of pegs over seven buckets. Gives the gate.
    Node& BuildGame() {
        for (const float side : {-1.0f, 1.0f}) {
            Fix("Wall", {side * 350, 500}, Shape2D::Box({20, 1200}));
            // The boards lean outwards at the top and leave a mouth at the bottom, at about y =
            // 565 and 64 to each side. The gate reaches 80 to each side and closes it.
            Fix("Hopper", {side * 150, 800}, Shape2D::Box({10, 500})).SetLocalEuler({0, 0, side * -20});
        }
        for (int row = 0; row < 10; ++row) {
            for (int i = 0; i < row + 3; ++i)
                Fix("Peg", {(i - (row + 2) / 2.0f) * 50, 500 - 50 * row}, Shape2D::Circle(8));
        }
        for (int i = 0; i < 7; ++i) {
            // The buckets join without gaps from -350 to 350, and the name of each is the number
            // that ends up in `met`.
            Fix(std::to_string(i), {(i - 3) * 100, 0}, Shape2D::Box({100, 4}), Collider2D::Trigger);
        }
        return Fix("Gate", {0, 565}, Shape2D::Box({160, 10}));
    }

    /// Gives what the balls met, in order.
    std::vector<std::string> PlayGame(int ballCount) {
        // A seed of its own gives each game the same balls, which is what allows two outcomes to
        // be compared.
        Random random(3);
        Node& gate = BuildGame();
        for (int i = 0; i < ballCount; ++i) {
            Node& ball =
                Drop({random.Range(-30.0f, 30.0f), random.Range(750.0f, 850.0f)}, random.Range(125.0f, 150.0f));
            ball.Get<Collider2D>().bounce = 0.3f;
            if (i == 0) ball.SetLocalScale(1.25f);
            RunFrames(2);
        }
        RunSeconds(3);
        EXPECT_THAT(met, IsEmpty());
        for (int frame = 1; frame <= 30; ++frame) {
            // After 30 frames the gate has moved 200 to the right, so its left edge is at 120,
            // clear of the mouth.
            gate.SetLocalPosition({200 * frame / 30.0f, 565, 0});
            RunFrames(1);
        }
        gate.SetActive(false);
        RunSeconds(12);
        return met;
    }

    Ref<Node> board;
    std::vector<std::string> met;
};

}  // namespace

TEST_F(BoardTest, NinetyBallsWaitBehindTheGateThenEachLandsOnceWhateverTheScreen) {
    const std::vector<std::string> outcome = PlayGame(90);
    EXPECT_EQ(std::ranges::count_if(outcome, [](const std::string& name) { return name != "Peg"; }), 90);
    EXPECT_EQ(board->FindChild("Ball"), nullptr);

    NewBoard();
    board->SetLocalScale(0.0137f);
    board->SetPosition({300, -7, 2});
    // The whole list must match, with each touch of a peg in the same order, which only holds if
    // the board's scale and position stay out of the simulation.
    EXPECT_EQ(PlayGame(90), outcome);
}

TEST_F(BoardTest, ABallFallsInTheBoardsUnitsEvenlyDrawnAndBounces) {
    board->SetLocalScale(2);
    Fix("Floor", {0, -1005}, Shape2D::Box({100, 2}));
    Node& ball = Drop({});
    ball.Get<Collider2D>().bounce = 0.5f;
    RunSeconds(1);
    EXPECT_NEAR(ball.LocalPosition().y, -9.81f * 150 / 2, 5);
    for (int i = 0; i < 6; ++i) {
        const float before = ball.DrawPosition().y;
        RunFrames(1);
        // The speed in board units is 9.81 * 150 times the time, and the board's scale doubles
        // what is drawn, so a frame covers about 48 here.
        EXPECT_NEAR(before - ball.DrawPosition().y, 2 * 9.81f * 150 * (Time::Now() - 0.027f) / 60, 1);
    }

    // It lands after 1.16 s and rises for half as long, to a quarter of the height.
    RunSeconds(0.64f);
    // By now 1 + 0.1 + 0.64 = 1.74 s have passed, the top of the bounce at 1.16 + 0.58. The 994 is
    // the floor's top at -1004 less the ball's radius of 10.
    EXPECT_NEAR(ball.LocalPosition().y, -994 * 0.75f, 10);
}

TEST_F(BoardTest, APegGrowsFromNothingAndKeepsItsContactWhileItSwells) {
    Node& peg = Fix("Peg", {}, Shape2D::Circle(8));
    Fix("Out", {0, -100}, Shape2D::Box({500, 20}), Collider2D::Trigger);
    peg.SetLocalScale(0);
    Drop({0, 30});
    RunSeconds(1);
    // At a scale of 0 the peg does not stop the ball that falls straight through its place.
    EXPECT_THAT(std::exchange(met, {}), ElementsAre("Out"));

    peg.SetLocalScale(0.7f);
    Node& ball = Drop({0, 30});
    RunSeconds(1);
    for (int frame = 1; frame <= 30; ++frame) {
        peg.SetLocalScale(0.7f + 0.01f * frame);
        RunFrames(1);
    }
    EXPECT_THAT(met, ElementsAre("Peg"));
    // The peg has grown from 5.6 to its full radius of 8 and lifted the ball to 8 + 10 = 18, under
    // a single contact.
    EXPECT_THAT(ball.LocalPosition(), IsNear(Vec3(0, 18, 0), 0.5f));
}
