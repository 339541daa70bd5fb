/*
 * Checks the bases that the levels describe, both as text and as built ground. Faulty descriptions
 * are parsed without a launch and must be refused with a fitting reason. The real levels are
 * entered one after another within a single launch, with all their ground bought: one test opens
 * the gates and asks the navigation grid whether enemies can reach the start point, the other
 * builds every turret and tower but one and buys the last through the player. Levels whose names
 * begin with "BossLevel" are passed over.
 */
#include "BaseFixture.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider.h"
#include "game/base/GateController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretSpawner.h"

class BaseLayouts : public BaseFixture {
protected:
    // What the parser says of the zones, or "sound" if it accepts them, so that one table can hold
    // good and bad cases. An exception other than `AssetError` escapes and fails the test.
    static std::string FaultOf(const std::string& zones) {
        try {
            LayoutOf(zones);
        } catch (const AssetError& fault) {
            return fault.what();
        }
        return "sound";
    }

    // Reads the first run of digits: "Chapter12" gives 12. A name without a digit throws.
    static int ChapterOf(const std::string& level) {
        return std::stoi(level.substr(level.find_first_of("0123456789")));
    }

    /// With all its ground bought.
    void EnterWithAllGround(int chapter) {
        Gameplay().EndSession();
        RunFrames(1);
        Gameplay().SetupGame(chapter, {});
        // Set before the zones get any time to run, so that the frames below find them all bought.
        for (const Ref<ExpandController>& zone : Gameplay().expandZones) zone->startCompleted = true;
        RunSeconds(0.2);
    }

    /// "Chapter3", say, with all its ground bought and its gates open.
    void EnterFinished(const std::string& level) {
        EnterWithAllGround(ChapterOf(level));
        for (const auto& gate : Gameplay().world->FindAllInChildren<GateController>()) gate->barrier->SetEnabled(false);
        // Comes after the barriers are switched off, since the scan has to see the gates open.
        Gameplay().grid->Scan();
    }

    /// A turret or a tower of the level, still to be bought.
    struct Riser {
        std::string name;
        Vec3 at;
        std::function<void()> build;
    };

    static std::vector<Riser> Risers() {
        std::vector<Riser> risers;
        for (const Ref<TurretSpawner>& spot : Gameplay().turretSpawners) {
            risers.push_back(
                {fmt::format("turret {}", spot->uid), spot->node().Position(), [spot] { spot->Bought(1, true); }});
        }
        // Only zones with `isPetStatic` set raise a tower; the others are left out.
        for (const Ref<InteractZoneController>& zone : Gameplay().interactZones) {
            if (!zone->isPetStatic) continue;
            risers.push_back(
                {fmt::format("tower {}", zone->uid), zone->node().Position(), [zone] { zone->SoldierBought(); }});
        }
        return risers;
    }

    /// The places where enemies may appear, from which there is no way to the start point.
    static std::vector<std::string> CutOffSpawns() {
        const NavGrid& grid = *Gameplay().grid;
        const GridMap& map = grid.Map();
        // Enemies' places run along three sides a little inside the grid. With a width of 60, the
        // side columns are 3 and 57.
        const int lastColumn = grid.layout.width - 3, lastRow = grid.layout.depth - 3;
        std::vector<std::string> cutOff;
        const auto check = [&](int column, int row) {
            const Vec2 place = ToGround(grid.NodePosition(column, row));
            // A place passes if it has ground and its nearest walkable node is joined to the start
            // point's. The nearest node is taken because the place itself may be blocked.
            if (map.HasGroundAt(place) && map.AreJoined(map.NearestWalkable(place), map.NodeAt({}))) return;
            cutOff.push_back(fmt::format("[{}, {}]", place.x, place.y));
        };
        for (int row = 8; row <= lastRow; ++row) {
            for (const int column : {3, lastColumn}) check(column, row);
        }
        // The far side, whose two end nodes the loop above has checked too, so a corner that is
        // cut off is listed twice.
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

// A turret or a tower rises on the square that the player stands on to buy it, and moves him to one of the four
// corners about it that is free. On each island, whichever is bought last has to find one among all the rest.
TEST_F(BaseLayouts, WhatRisesUnderThePlayerFindsHimRoomOnEveryLevel) {
    LaunchIntoRun();
    // The corners lie 1.5 from the middle along both sides, beyond the square.
    constexpr float onSquare = BaseLayout::squareSize / 2;
    for (const std::string& level : Islands().Names()) {
        if (level.starts_with("BossLevel")) continue;
        EnterWithAllGround(ChapterOf(level));
        // Counted once per level, before anything is built, as the list is made anew in each pass
        // below.
        const std::size_t count = Risers().size();
        for (std::size_t last = 0; last < count; ++last) {
            // Each pass enters the level again, so that the riser bought last in one pass stands
            // among the others in the next.
            EnterWithAllGround(ChapterOf(level));
            PlayerPreferences::Instance().chapterProgress.resource = plenty;
            // Taken after the level is entered, because the risers hold references to the objects
            // of the current session.
            const std::vector<Riser> risers = Risers();
            for (std::size_t other = 0; other < count; ++other) {
                if (other != last) risers[other].build();
            }
            SCOPED_TRACE(level + ", " + risers[last].name);
            StepOn(risers[last].at);
            RunSeconds(0.3);
            Tap("BuyButton");
            RunFrames(2);
            // The larger of the two distances decides: a player 1.5 to the side and 0.2 ahead is
            // off the square, although one distance alone lies within it.
            const Vec2 offset = glm::abs(ToGround(Hero().node().Position() - risers[last].at));
            EXPECT_GT(std::max(offset.x, offset.y), onSquare);
        }
    }
}

TEST_F(BaseLayouts, AFaultyBaseIsRefusedWithItsReason) {
    // Both texts stop inside an open zone, and each case closes it. `then` ends zone 101 and
    // begins zone 102, while `LayoutOf` adds the list around them.
    const std::string first = R"({"id": 101, "area": [-2, -2, 2, 2], "gates": [[0, -2]])";
    const std::string then = first + R"(}, {"id": 102, "after": 101, )";
    // An area is its least x and z, then its greatest. Zone 101 ends at x = 2, so a neighbor from
    // 2 to 5 shares that edge and is sound, one from 3 leaves a gap, and one from 1 overlaps. From
    // z = 1 to 4 only one unit of the edge is shared, which is too little to count as meeting. In
    // the longest case, zones 103, 104 and 105 close in on 102 from the left, the right and
    // behind, with 101 before it.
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
