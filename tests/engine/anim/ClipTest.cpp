/*
 * Checks animation data without running any frames: how curves ease and loop, how a clip is
 * sampled into a pose, and how a clip set takes over its base and reports faults. Most sets are
 * written inline as JSON. The last test instead goes through the real libraries and holds the
 * clips against the joints of the models that use them.
 */
#include "support/EngineTest.h"
#include "support/InlineAssets.h"

using namespace testing;

TEST(KeyCurve, EasesThroughItsKeysWithoutOvershoot) {
    const KeyCurve curve({{0, Vec3(0)}, {0.1f, Vec3(10)}, {1, Vec3(11)}}, 0);
    EXPECT_THAT(curve.At(0.1f), IsNear(Vec3(10)));
    EXPECT_THAT(curve.At(5), IsNear(Vec3(11)));
    // A straight line to the first key would already be at 1 here, so a value below 0.5 shows the
    // easing.
    EXPECT_LT(curve.At(0.01f).x, 0.5f);
    // Values that never fall cannot swing past a key and come back. The steep rise to 10 followed
    // by a nearly flat stretch is where a careless curve would.
    for (int i = 0; i < 100; ++i) EXPECT_LE(curve.At(i * 0.01f).x, curve.At((i + 1) * 0.01f).x);
}

TEST(KeyCurve, LoopsBackOrSpinsEvenly) {
    // The second argument is the length of the loop. After the last key at 1 the curve glides back
    // to its first value by 2, so 1.5 is halfway, and 4 is the start of a new round.
    const KeyCurve swing({{0, Vec3(0)}, {1, Vec3(8)}}, 2);
    EXPECT_THAT(swing.At(1.5f), IsNear(Vec3(4)));
    EXPECT_THAT(swing.At(4), IsNear(Vec3(0)));
    // A full turn over the whole loop runs at an even pace: 2.2 is 0.2 into the second round, a
    // tenth of 360.
    EXPECT_THAT(KeyCurve({{0, Vec3(0)}, {2, Vec3(360)}}, 2).At(2.2f), IsNear(Vec3(36)));
}

TEST(Clip, MirrorsTheRightSideWithADelay) {
    const Model post = ModelFrom(R"({"base": "Post"})");
    const ClipSet set = ClipSetFrom(R"({"clips": {"Wave": {"loop": true, "mirror": 0.5, "tracks": {
        "armR.move": [[1, 2, 3], [0, 0, 0]], "armR.turn": [0, 90, 0]}}}})");
    // Indexed by joint number, so it needs a place for each joint of Post.
    std::array<JointPose, 3> pose;
    set.FindClip("Wave")->Sample(post, 0.5f, {}, pose);
    EXPECT_THAT(pose[*post.FindJoint("armR")].move, IsNear(Vec3(0)));
    // The left arm runs half a second ahead: at 0.5 it shows the right arm's pose of time 1, which
    // wraps to 0, with x negated. The turn to the right likewise becomes one to the left.
    EXPECT_THAT(pose[*post.FindJoint("armL")].move, IsNear(Vec3(-1, 2, 3)));
    EXPECT_THAT(pose[*post.FindJoint("armL")].turn * axis::forward, IsNear(axis::left));
}

TEST(ClipSet, AReplacedClipTakesItsPlaceInTheBasesBlendsAndRules) {
    const ClipSet set =
        ClipSetFrom(R"({"base": "Humanoid", "clips": {"RunLeft": {"length": 7}, "Idle": {"length": 9}}})");
    // Run is a blend of the base that names RunLeft, so the length of 7 shows that it leads to the
    // replacement and not to the base's own clip.
    EXPECT_EQ(set.FindClip("Run")->Leader({1, 0}).length, 7);
    EXPECT_EQ(set.layers[0].start->length, 9);
}

TEST(ClipSet, FaultsNameTheirPlace) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"clips": {"A": {"tracks": {"leg.spin": [0, 0, 0]}}}})", "A.tracks.leg.spin: expected JOINT.move"},
        {R"({"clips": {"A": {"tracks": {"leg.turn": {"2": [0, 0, 0]}}}}})", "outside the clip"},
        {R"({"clips": {"A": {"events": [[0.5, "B"], [0, "A"]]}}})", "events[1]: events must be in order"},
        {R"({"clips": {"A": {"base": "A"}}})", "A.base: no clip \"A\""},
        {R"({"clips": {"A": {}, "B": {"by": ["X", "Z"], "blend": {"A": [0, 0]}}}})", "B.by: "},
        {R"({"clips": {"A": {}}, "layers": [{"rules": [{"when": ["!Go"], "to": "A"}]}]})", "no bool or trigger \"Go\""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text] { ClipSetFrom(text); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

// A model may lack a joint that its clips move, so a misspelt one shows only in that no model has it.
TEST(ClipSets, AllLoadAndNameOnlyJointsOfTheirModels) {
    std::map<std::string, std::set<std::string>> jointsBySet;
    for (const std::string& name : Models().Names()) {
        const Model* model = Models().Find(name);
        if (!model || model->clips.empty()) continue;
        EXPECT_TRUE(ClipSets().Has(model->clips)) << name;
        // Gathers the joints of all models that share a set, since a joint need only exist in one
        // of them.
        for (const Joint& joint : model->joints) jointsBySet[model->clips].insert(joint.name);
    }
    for (const std::string& name : ClipSets().Names()) {
        const ClipSet* set = ClipSets().Find(name);
        ASSERT_TRUE(set) << name;
        const AssetValue& entry = *ClipSets().Source().Find(name);
        if (!jointsBySet.contains(name) || !entry.Has("clips")) continue;
        for (const auto& clip : set->clips) {
            // Clips that come from a base set are passed over, so a set answers only for those in
            // its own entry.
            if (!entry["clips"].Has(clip->name)) continue;
            for (const Clip::Track& track : clip->tracks) {
                EXPECT_THAT(jointsBySet[name], Contains(track.joint)) << name << "." << clip->name;
            }
        }
    }
}
