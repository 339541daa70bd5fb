#include "BaseFixture.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider.h"
#include "game/base/GateController.h"

class BaseLayouts : public BaseFixture {
protected:
    static std::string FaultOf(const std::string& zones) {
        try {
            LayoutOf(zones);
        } catch (const AssetError& fault) {
            return fault.what();
        }
        return "sound";
    }

    /// "Chapter3", say, with all its ground bought and its gates open.
    void EnterFinished(const std::string& level) {
        const int number = std::stoi(level.substr(level.find_first_of("0123456789")));
        Gameplay().EndSession();
        RunFrames(1);
        Gameplay().SetupGame(number, {});
        for (const Ref<ExpandController>& zone : Gameplay().expandZones) zone->startCompleted = true;
        RunSeconds(0.2);
        for (const auto& gate : Gameplay().world->FindAllInChildren<GateController>()) gate->barrier->SetEnabled(false);
        Gameplay().grid->Scan();
    }

    /// The places where enemies may appear, from which there is no way to the start point.
    static std::vector<std::string> CutOffSpawns() {
        const NavGrid& grid = *Gameplay().grid;
        const GridMap& map = grid.Map();
        const int lastColumn = grid.layout.width - 3, lastRow = grid.layout.depth - 3;
        std::vector<std::string> cutOff;
        const auto check = [&](int column, int row) {
            const Vec2 place = ToGround(grid.NodePosition(column, row));
            if (map.HasGroundAt(place) && map.AreJoined(map.NearestWalkable(place), map.NodeAt({}))) return;
            cutOff.push_back(fmt::format("[{}, {}]", place.x, place.y));
        };
        for (int row = 8; row <= lastRow; ++row) {
            for (const int column : {3, lastColumn}) check(column, row);
        }
        for (int column = 3; column <= lastColumn; ++column) check(column, lastRow);
        return cutOff;
    }
};

TEST_F(BaseLayouts, EveryLevelBuildsAndItsSpawnEdgesReachThePlayer) {
    LaunchIntoRun();
    for (const std::string& level : Islands().Names()) {
        if (level.starts_with("BossLevel")) continue;
        SCOPED_TRACE(level);
        ASSERT_NO_THROW(EnterFinished(level));
        EXPECT_THAT(CutOffSpawns(), testing::IsEmpty());
    }
}

TEST_F(BaseLayouts, AFaultyBaseIsRefusedWithItsReason) {
    const std::string first = R"({"id": 101, "area": [-2, -2, 2, 2], "gates": [[0, -2]])";
    const std::string then = first + R"(}, {"id": 102, "after": 101, )";
    const std::pair<std::string, std::string> cases[] = {
        {then + R"("area": [2, -2, 5, 2]})", "sound"},
        {then + R"("area": [3, -2, 6, 2]})", "Test: zone 102 does not meet zone 101"},
        {then + R"("area": [2, 1, 5, 4]})", "zone 102 does not meet zone 101"},
        {then + R"("area": [1, -2, 5, 2]})", "zone 101 overlaps zone 102"},
        {then + R"("area": [2, -2, 5.5, 2]})", "expected whole segments"},
        {then + R"("area": [2, -2, 11, 2]})", "zone 102 reaches the edges where enemies appear"},
        {then + R"("area": [-2, -4, 2, -2]})", "zone 101 has a gate that does not lead out"},
        {then + R"("area": [2, -2, 5, 2], "gates": [[3, 0]]})", "must be on an edge"},
        {then + R"("area": [2, -2, 5, 2], "offers": [{"id": 1, "at": [3.5, 1], "kind": "Shop"}]})",
         "zone 102 has offer 1 overlapping the pay square"},
        {R"({"id": 101, "area": [-3, -2, 3, 2], "gates": [[0, -2]]}, {"id": 102, "after": 101, "area": [-1, 2, 1, 4]},
            {"id": 103, "after": 101, "area": [-3, 2, -1, 4]}, {"id": 104, "after": 101, "area": [1, 2, 3, 4]},
            {"id": 105, "after": 103, "area": [-3, 4, 3, 6]})",
         "zone 102 can be walled in before it is bought"},
        {R"({"id": 101, "area": [-2, -2, 2, 2]})", "zone 101 has no gate"},
        {R"({"id": 101, "area": [-2, -6, 2, 2], "gates": [[0, 2]]})", "zone 101 is too near the shore"},
        {first + R"(, "turrets": [{"id": 101, "at": [1.2, 1.2], "kind": "Laser"}]})", "the id 101 is used twice"},
        {first + R"(, "turrets": [{"id": 1, "at": [1.6, 1.2], "kind": "Laser"}]})", "turret 1 outside its walls"},
        {first + R"(, "dressing": [{"model": "Hut", "at": [0, 0.5]}]})", "the Hut overlapping the start point"},
    };
    for (const auto& [zones, reason] : cases) EXPECT_THAT(FaultOf(zones), testing::HasSubstr(reason)) << zones;
}
