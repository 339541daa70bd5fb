/*
 * Moves the hero off and onto a trigger zone, with a few frames each time for the contact to
 * register, and checks when the zone's popup opens.
 */
#include "ActorFixture.h"
#include "engine/physics/Collider.h"
#include "game/base/InteractZoneController.h"

class ZoneInteraction : public ActorFixture {
protected:
    static constexpr Vec3 zoneCenter{0, 0, 20};

    InteractZoneController& AddZone(InteractZoneType type) {
        Node& node = Gameplay().world->AddChild("Zone", zoneCenter);
        node.SetTag("InteractZone");
        node.SetLayer(Layer::Zone);
        node.Add<Collider>(ColliderShape::Box(Vec3(3)), Collider::Trigger);
        auto& zone = node.Add<InteractZoneController>();
        zone.zoneType = type;
        return zone;
    }

    /// Steps off the zone and on again.
    bool OpensPopup() {
        Me().node().SetPosition({});
        RunFrames(3);
        // Stepping off must have closed the popup of an earlier call, or the answer below would be
        // stale.
        EXPECT_FALSE(Hero().interactor->IsAnyPopupActive());
        Me().node().SetPosition(zoneCenter);
        RunFrames(3);
        return Hero().interactor->IsAnyPopupActive();
    }
};

TEST_F(ZoneInteraction, APopupOpensOnlyBetweenWavesAndWhileThereIsSomethingToBuy) {
    InteractZoneController& zone = AddZone(InteractZoneType::HireSoldier);
    EXPECT_TRUE(OpensPopup());
    EXPECT_EQ(zone.interactedBy, Hero().interactor);

    zone.isBought = true;
    EXPECT_FALSE(OpensPopup());
    EXPECT_FALSE(zone.interactedBy);
    // isBought stays true, so a purchase shuts a zone of the HireSoldier type but not one of
    // UpgradeBase.
    zone.zoneType = InteractZoneType::UpgradeBase;
    EXPECT_TRUE(OpensPopup());

    Gameplay().OnWaveStart();
    EXPECT_FALSE(OpensPopup());
}
