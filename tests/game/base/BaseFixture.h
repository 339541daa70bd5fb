/*
 * Sets a base test up and acts for the player in it. Saved progress is written first and the game
 * launched after it, so zones named in that progress are already bought when the test starts. From
 * there a test looks zones and walls up in the live run, moves the hero, taps nodes and ends
 * waves. `LayoutOf` needs no launch, as it parses zones straight from text.
 */
#pragma once

#include "content/base/BaseBuilder.h"
#include "drive/Aiming.h"
#include "drive/Fingers.h"
#include "engine/render/island/Island.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/WallController.h"
#include "support/RunTest.h"

/// The first chapter with its base: zone 101 about the start point, 102 to its left and 103 to its right.
class BaseFixture : public RunTest {
protected:
    static constexpr int plenty = 20000;

    /// In the second break, with that ground bought.
    void LaunchWith(std::vector<int> zones, int resource = plenty, int wallLevel = 1) {
        PutProgress({.level = 2, .resource = resource, .baseLevel = wallLevel, .expandZones = NewSharedList(zones)});
        LaunchIntoRun();
    }

    /// Throws `AssetError`.
    static BaseLayout LayoutOf(const std::string& zones) {
        const Json json = Json::parse(R"({"zones": [)" + zones + "]}");
        return BaseLayout::Parse({json, "Test"}, *Islands().Find("Chapter1"));
    }

    template <class T>
    static T& WithUid(const std::vector<Ref<T>>& list, int uid) {
        // An unknown uid gives an index equal to the list's size, so `at` throws instead of
        // reading past the end.
        return *list.at(std::ranges::find(list, uid, &T::uid) - list.begin());
    }
    static ExpandController& Ground(int uid) { return WithUid(Gameplay().expandZones, uid); }
    static int Resource() { return SavedProgress().resource; }

    static std::vector<Ref<WallController>> Walls() { return Gameplay().world->FindAllInChildren<WallController>(); }

    void StepOn(Vec3 place) {
        Hero().node().SetPosition(place);
        RunSeconds(0.3);
    }
    void Tap(std::string_view name) { Fingers(game).Tap(TapPointOfNode(name)); }

    // A wave with no fighting, for what its end sets off.
    void EndWave() {
        Gameplay().OnWaveStart();
        Waves().Start(Gameplay().OnWaveEnd());
        RunFrames(2);
    }
};
