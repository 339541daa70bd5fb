#pragma once

#include "game/core/items/ItemTypes.h"
#include "game/run/props/Breakable.h"

class ParticleEffect;

/// A crate in a level that holds one item, glows in that item's quality and drops it when broken.
class LootCrate : public Breakable {
public:
    /// Left at 0, a piece of armour is rolled in the first frame.
    int uid = 0;
    ItemType itemType = ItemType::Vest;
    ItemQuality lootQuality = ItemQuality::Common;

    Ref<Node> explodedCrateModel;
    Ref<ParticleEffect> hitVfx;
    Ref<Collider> collider;

    float DestroyDurationOnDead() const override { return 2; }
    std::optional<float> HpBarOffset() const override { return hpBarHeight; }
    void HitTaken(bool isDirectlyByPlayer) override;

private:
    void Started() override;
    void Broken() override;

    void RollItem();
    void Glow();

    Ref<Node> lootVfx;
};
