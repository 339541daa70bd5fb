#include "content/kit/Basics.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/shop/board/BonusCoinsPopUp.h"
#include "game/ui/InterfaceTest.h"

namespace {

class BallBoard : public InterfaceTest {
protected:
    void OpenBoard() {
        board = Gui().OpenPlinkoBonus()->Get<BonusCoinsPopUp>();
        RunSeconds(2.5);
    }

    /// Whether the drop ended by itself, well before the time limit.
    bool Drop() {
        TapNode("DropButton");
        RunFrames(2);
        return game.RunUntil(BonusCoinsPopUp::dropTimeLimit - 5, [&] { return board->text->node().IsActive(); });
    }

    int Counted(int counter) const { return std::stoi(board->currencyContainers[counter]->amount->Text()); }

    Ref<BonusCoinsPopUp> board;
};

TEST_F(BallBoard, ThreeDropsPayEachBallOnce) {
    LaunchIntoMenu();
    OpenBoard();
    for (const auto& bucket : board->buckets) bucket->bonusMultiplier = 3;
    EXPECT_FALSE(IsTextVisible("Continue"));

    for (const auto& [offer, goldBalls] :
         {std::pair("3 Chances Left!", 44), {"2 Chances Left!", 44 + 88}, {"1 Chance Left!", 44 + 2 * 88}}) {
        EXPECT_TRUE(IsTextVisible(offer));
        ASSERT_TRUE(Drop());
        EXPECT_EQ(Balance(CurrencyType::Gold), goldBalls * 4 * 3);
        RunSeconds(0.6);
    }
    EXPECT_EQ(Counted(0), Balance(CurrencyType::Gold));
    EXPECT_EQ(Balance(CurrencyType::Premium), 3 * 3);
    EXPECT_EQ(Balance(CurrencyType::WeaponEssence), 2 * 3);
    EXPECT_TRUE(IsTextVisible("All chances have been used!"));
    EXPECT_FALSE(TapPointOfButton("DropButton"));
    Tap("Continue");
    RunFrames(2);
    EXPECT_FALSE(board);
}

// A ball let go just above the buckets pays its bucket's multiple, from wall to wall: four gold a time for a gold ball
// and one diamond for the diamond ball.
TEST_F(BallBoard, EachBucketPaysItsMultipleFromWallToWall) {
    LaunchIntoMenu();
    OpenBoard();
    // On the board, whose origin is its bottom centre; below the lowest pegs.
    constexpr float dropY = 75;
    const struct {
        float x;
        int multiplier;
    } lanes[]{{-300, 15}, {-180, 5}, {-90, 2}, {0, 1}, {90, 2}, {180, 5}, {300, 15}};
    std::map<int, int> paidByMultiplier;
    int gold = 0;
    RootManager::currencyManager->OnCurrencyChange.Subscribe([&](CurrencyType type) {
        if (type != CurrencyType::Gold) return;
        ++paidByMultiplier[(Balance(type) - gold) / 4];
        gold = Balance(type);
    });

    // The diamond ball goes to the middle, one gold ball to each bucket, and the others are taken away.
    const std::vector<Ref<PlinkoBall>> balls = board->plinkoBalls;
    ASSERT_EQ(balls.size(), 45u);
    ASSERT_EQ(balls.front()->ballType, CurrencyType::Premium);
    balls.front()->node().SetLocalPosition({0, dropY, 0});
    for (std::size_t i = 1; i < balls.size(); ++i) {
        if (i <= std::size(lanes)) {
            balls[i]->node().SetLocalPosition({lanes[i - 1].x, dropY, 0});
        } else {
            board->Dead(*balls[i]);
        }
    }
    ASSERT_TRUE(Drop());

    std::map<int, int> expected;
    for (const auto& lane : lanes) ++expected[lane.multiplier];
    EXPECT_EQ(paidByMultiplier, expected);
    EXPECT_EQ(Balance(CurrencyType::Premium), 1);
    EXPECT_EQ(Counted(0), Balance(CurrencyType::Gold));
}

// The board nearly fills the shortest screen that the picture takes, a tablet's. Its cabinet and the tag under the
// drop button keep a margin from the screen's top and bottom there, as on taller ones.
TEST_F(BallBoard, TheCabinetAndTheChancesUnderItKeepAMarginFromTheScreensEdges) {
    LaunchIntoMenu();
    OpenBoard();
    for (const Vec2& size : {Vec2(600, 1050), Vec2(600, 1200), Vec2(600, 1440)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Service<Screen>().size = size;
        RunSeconds(0.5);
        // The survey measures in pixels from the top.
        const float margin = kit::margin * size.x / canvasSpace::width;
        const std::optional<Rect> cabinet = UiSurvey::Locate("Rim");
        const std::optional<Rect> chances = UiSurvey::Locate("Chances");
        ASSERT_TRUE(cabinet && chances);
        EXPECT_GE(cabinet->min.y, margin);
        EXPECT_LE(chances->max.y, size.y - margin);
    }
}

TEST_F(BallBoard, AWedgedBallDoesNotHoldUpTheWin) {
    LaunchIntoMenu();
    OpenBoard();
    RunSeconds(1);
    Destroy(board->plinkoBalls.back()->node().Get<Collider2D>());
    EXPECT_FALSE(Drop());
    EXPECT_TRUE(game.RunUntil(BonusCoinsPopUp::dropTimeLimit, [] { return IsTextVisible("2 Chances Left!"); }));
}

TEST_F(BallBoard, EveryBallEndsAndTheOuterBucketsAreRare) {
    LaunchIntoMenu();
    // What a gold ball paid tells its bucket.
    std::map<int, int> ballsByMultiplier;
    int gold = 0, balls = 0;
    RootManager::currencyManager->OnCurrencyChange.Subscribe([&](CurrencyType type) {
        if (type != CurrencyType::Gold) return;
        ++ballsByMultiplier[(Balance(type) - gold) / 4];
        gold = Balance(type);
        ++balls;
    });

    const int boards = IsLongRun() ? 67 : 2;
    for (int seed = 0; seed < boards; ++seed) {
        Rng() = Random(seed);
        OpenBoard();
        while (board->chances > 0) {
            ASSERT_TRUE(Drop()) << "seed " << seed;
            RunSeconds(seed % 2 == 0 ? 4 : 0.6);
        }
        DestroyNow(board->node());
    }
    EXPECT_EQ(balls, boards * (44 + 2 * 88));
    EXPECT_GT(ballsByMultiplier[15], 0);
    EXPECT_LT(ballsByMultiplier[15], balls / 12);
    EXPECT_LT(ballsByMultiplier[15], ballsByMultiplier[5]);
}

}  // namespace
