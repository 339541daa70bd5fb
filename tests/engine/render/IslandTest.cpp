/*
 * Tests how island definitions are parsed, painted and filled with props. ParseIsland lays a
 * test's changes over one small base definition, so each test states just what differs. The
 * results are checked on the parsed definition itself, on pixels of a picture taken of it, or on
 * the AssetError that parsing throws.
 */
#include <nlohmann/json.hpp>

#include "engine/render/ModelRenderer.h"
#include "engine/render/island/Island.h"
#include "support/RenderTest.h"

namespace {

/// Clockwise, with a deep cove on its near side.
IslandDefinition ParseIsland(std::string_view changes = "{}") {
    Json ground = Json::parse(R"({
        "outline": [[-9, -6], [-9, 9], [9, 9], [9, -6], [4, -6], [3, -1], [-3, -1], [-4, -6]],
        "palette": {"ground": ["#00c800", "#00c800", "#00c800"], "path": "#c80000", "cliff": "#804000",
                    "sand": "#ffff00", "water": ["#00ffff", "#0080ff", "#0000ff"]},
        "paths": [{"points": [[6, 0], [6, 30]], "width": 3}], "tufts": 0})");
    // Replaces whole top-level keys and does not merge within them: a change that gives "paths"
    // drops the base path.
    ground.update(Json::parse(changes));
    return IslandDefinition::Parse({ground, "test"});
}

using IslandTest = RenderTest;

TEST_F(IslandTest, EveryLevelsGroundLoadsWithItsProps) {
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(Islands().Names().empty());
    for (const std::string& name : Islands().Names()) {
        ASSERT_TRUE(Islands().Find(name)) << name;
        AddIsland(CreateNode(name), *Islands().Find(name));
    }
}

TEST_F(IslandTest, PaintsLandBeachAndSeaInTheirPlaces) {
    AddCamera();
    AddIsland(CreateNode("Island"), ParseIsland());
    const Picture picture = Shoot();
    constexpr float sea = IslandDefinition::seaLevel;
    EXPECT_THAT(ColorAt(picture, {-6.5f, 0, -4}), LooksLike(Color::Hex(0x00C800)));
    EXPECT_THAT(ColorAt(picture, {6, 0, 4}), LooksLike(Color::Hex(0xC80000)));
    // The cove reaches in to z -1, so this point is open sea floor 1.5 from the shore, close
    // enough for sand.
    EXPECT_THAT(ColorAt(picture, {0, sea, -2.5f}), LooksLike(Color::Hex(0xFFFF00))) << "in the cove";
    EXPECT_THAT(ColorAt(picture, {6, 0, 25}), LooksLike(colors::blue)) << "the path ends with the land";

    RunSeconds(1);
    EXPECT_FALSE(Shoot().pixels == picture.pixels) << "the water moves";
}

TEST_F(IslandTest, ScattersPropsOnlyWhereTheRulesAllow) {
    const IslandDefinition island = ParseIsland(R"({"clearings": [[-20, 5, 20, 20]],
        "scatter": [{"models": ["Tree"], "count": 8, "inland": [1, 3], "spacing": 1.5}]})");
    // All eight must find a place, or the checks below would pass on too few props.
    ASSERT_EQ(island.props.size(), 8u);
    for (const auto& prop : island.props) {
        EXPECT_NEAR(island.Inland(ToGround(prop.position)), 2, 1);
        EXPECT_LT(prop.position.z, 5);
        // The path's middle line starts at (6, 0) and runs along z, so this is its nearest point;
        // a prop at z -4 is measured from the path's end. Half of the width 3 gives 1.5.
        EXPECT_GT(Distance(prop.position, Vec3(6, 0, std::max(prop.position.z, 0.0f))), 1.5f);
        const auto isNear = [&](const auto& other) { return Distance(other.position, prop.position) < 1.5f; };
        // The one prop within the spacing is the prop itself.
        EXPECT_EQ(std::ranges::count_if(island.props, isNear), 1);
    }
}

TEST_F(IslandTest, ReportsBadDefinitions) {
    // Each message names the key at fault. In the second outline the edge from (0, 0) to (9, 10)
    // meets the one from (11, 0) to (0, 7) near (4, 4.5).
    const std::pair<const char*, const char*> cases[] = {
        {R"({"outline": [[0, 0], [9, 0]]})", "test.outline: expected at least 3"},
        {R"({"outline": [[0, 0], [9, 10], [11, 0], [0, 7]]})", "crosses itself"},
        {R"({"paths": [{"points": [[0, 0]]}]})", "paths[0].points"},
        {R"({"scatter": [{"models": [], "count": 1}]})", "scatter[0].models"},
    };
    for (const auto& [changes, message] : cases) {
        EXPECT_THAT([&] { ParseIsland(changes); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

}  // namespace
