/*
 * Runs particle effects for set times and checks how many particles are drawn and where. Effects
 * come from the library or from inline JSON, and the positions are read back from the quads that
 * the effect puts into a batch. Expected counts follow from rate, burst, delay and life. The last
 * test covers effects on a canvas, which are drawn by a different component and run on while the
 * game is paused.
 */
#include <nlohmann/json.hpp>

#include "engine/particles/ParticleEffect.h"
#include "engine/ui/graphics/UiParticles.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

Effect Parsed(std::string_view text) {
    const Json json = Json::parse(text);
    return Effect::Read({json, "test.json: Puff"});
}

class ParticleEffectTest : public EngineTest {
protected:
    ParticleEffect& Start(std::string_view text) {
        // The component receives a pointer to the effect. A list keeps its elements in place as
        // more are added, so earlier pointers stay valid.
        return CreateNode("Effect").Add<ParticleEffect>(&effects.emplace_back(Parsed(text)));
    }

    /// Where its particles are drawn, as seen from far along -z.
    static std::vector<Vec2> Drawn(ParticleEffect& effect) {
        const View view{.isOrthographic = true};
        QuadBatch batch;
        batch.SetMatrix(effect.PoseIn(view));
        effect.Draw(batch, view);
        std::vector<Vec2> centers;
        const auto corners = batch.Pending();
        for (std::size_t i = 0; i < corners.size(); i += 4) {
            // Each quad has four corners, and the middle between two opposite ones is its center.
            centers.emplace_back((corners[i].position + corners[i + 2].position) / 2.0f);
        }
        return centers;
    }

    /// Static, because they must outlive the engine.
    static inline std::list<Effect> effects;
};

TEST_F(ParticleEffectTest, EveryEffectLoadsAndShowsSomething) {
    for (const std::string& name : Effect::Library().Names()) {
        auto& effect = CreateNode(name).Add<ParticleEffect>(name);
        // Waits up to 300 frames, as an effect may begin with a delay, and stops at the first
        // particle.
        for (int frame = 0; frame < 300 && Drawn(effect).empty(); ++frame) RunFrames(1);
        EXPECT_THAT(Drawn(effect), testing::Not(IsEmpty())) << name;
    }
}

TEST_F(ParticleEffectTest, FaultsNameTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"burst": 1})", "life"},
        {R"({"life": 1})", "a burst or a rate"},
        {R"({"life": [2, 1], "burst": 1})", ".life"},
        {R"({"life": 1, "burst": 1, "sprite": "nope"})", "nope"},
        {R"({"life": 1, "burst": 1, "grow": []})", ".grow"},
        {R"({"life": 1, "burst": 1, "sped": 1})", "sped"},
    };
    for (const auto& [emitter, problem] : cases) {
        EXPECT_THAT([text = "{\"emitters\": [" + emitter + "]}"] { Parsed(text); },
                    testing::ThrowsMessage<AssetError>(testing::AllOf(testing::HasSubstr("test.json: Puff.emitters[0]"),
                                                                      testing::HasSubstr(problem))));
    }
}

TEST_F(ParticleEffectTest, ParticlesFollowTheNodesTurnAndScaleButFallStraightDown) {
    auto& effect =
        Start(R"({"emitters": [{"burst": 1, "life": 2, "direction": [0, 0, 1], "speed": 3, "gravity": 10}]})");
    effect.node().SetLocalEuler({0, 90, 90});
    effect.node().SetLocalScale(2);
    RunSeconds(1);
    // The turn takes forward to the right, so 3 units in one second become 6 at scale 2. The fall
    // of 10 / 2 = 5 doubles as well, and points down in the world although the node is rolled
    // over.
    EXPECT_THAT(Drawn(effect), ElementsAre(IsNear(Vec2(6, -10))));
}

TEST_F(ParticleEffectTest, AWakeLiesEvenlyAlongThePathThoughNothingWasDrawn) {
    // Two particles are born in each frame while the node moves 2 units, so they lie 1 apart. A
    // life of 0.104 s spans 12.48 births, which leaves 13 alive, from 48 to the node's last place
    // at 60.
    auto& effect = Start(R"({"loop": true, "emitters": [{"rate": 120, "life": 0.104, "space": "world"}]})");
    for (int frame = 1; frame <= 30; ++frame) {
        effect.node().SetPosition({frame * 2, 0, 0});
        RunFrames(1);
    }
    const std::vector<Vec2> wake = Drawn(effect);
    ASSERT_THAT(wake, SizeIs(13));
    for (int i = 0; i < 13; ++i) EXPECT_THAT(wake[i], IsNear(Vec2(48 + i, 0)));
}

TEST_F(ParticleEffectTest, AOneShotEndsAndRestartsWhenShownOrReused) {
    auto& effect = Start(R"({"emitters": [{"burst": 3, "life": 0.5}, {"burst": 2, "delay": 0.3, "life": 0.5}]})");
    EXPECT_THAT(Drawn(effect), SizeIs(3));
    RunSeconds(0.4f);
    EXPECT_THAT(Drawn(effect), SizeIs(5));
    effect.ClearAndRestart();
    EXPECT_THAT(Drawn(effect), SizeIs(3));

    // The first burst ended at 0.5, while the second lives from 0.3 to 0.8. At 0.85 both are gone.
    RunSeconds(0.75f);
    EXPECT_THAT(Drawn(effect), SizeIs(2));
    RunSeconds(0.1f);
    EXPECT_FALSE(effect.IsPlaying());

    effect.node().SetActive(false);
    effect.node().SetActive(true);
    EXPECT_THAT(Drawn(effect), SizeIs(3));
    RunFrames(1);
    // Plays again without clearing, so the new burst of 3 joins the 3 still alive.
    PlayEffects(effect.node());
    EXPECT_THAT(Drawn(effect), SizeIs(6));
    effect.StopAndClear();
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, ALoopTakesANewRateAndRunsOutWhenStopped) {
    auto& effect = Start(R"({"loop": true, "emitters": [{"rate": 10, "life": 1}]})");
    RunSeconds(5.05f);
    // Playing a loop that already runs must not restart it, so the count stays at rate times life,
    // 10.
    effect.Play();
    EXPECT_THAT(Drawn(effect), SizeIs(10));
    effect.SetRate(30);
    RunSeconds(2);
    EXPECT_THAT(Drawn(effect), SizeIs(30));

    effect.Stop();
    RunSeconds(0.5f);
    // Particles born in the last half second before the stop remain: 30 * 0.5 = 15.
    EXPECT_THAT(Drawn(effect), SizeIs(15));
    RunSeconds(0.6f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, OnACanvasItPlaysThroughAPauseAndStaysOutOfTheWorld) {
    auto& inWorld = CreateNode("World").Add<ParticleEffect>("Hit");
    auto& onCanvas = UiParticles::AddTo(CreateNode("Reward"), "Hit");
    // The ordinary draw must leave it out, as otherwise it would appear in the world as well as on
    // the canvas.
    EXPECT_THAT(Drawn(onCanvas), IsEmpty());
    QuadBatch batch;
    onCanvas.node().Get<UiParticles>().Draw(batch, {.alpha = 0.5f});
    ASSERT_FALSE(batch.Pending().empty());
    EXPECT_EQ(batch.Pending().back().color.a, 0.5f);

    // The effect in the world stands still at scale 0, while the one on the canvas goes on and
    // ends.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_TRUE(inWorld.IsPlaying());
    EXPECT_FALSE(onCanvas.IsPlaying());
}

}  // namespace
