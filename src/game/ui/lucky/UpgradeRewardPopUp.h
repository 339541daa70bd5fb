#pragma once

#include <span>

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/run/upgrades/UpgradeType.h"

class LuckyDropController;

struct WonUpgrade {
    UpgradeType type;
    /// At the level that it gave.
    std::string description;
};

/// A row of `UpgradeRewardPopUp`. It has no width until it appears.
class UpgradeRewardDisplay : public Behaviour {
public:
    Ref<UiRect> rect;
    Ref<Label> title, desc;
    Ref<Image> icon;
    Ref<ParticleEffect> openerVfx;

    void SetUp(Sprite iconSet, std::string_view titleSet, std::string_view descSet) const;
    void Appear() const;

private:
    void OnCreate() override;

    Vec2 sizeDeltaCache;
};

/// Lists the upgrades of one spin, in a pause. The lucky drop makes it; it removes itself.
class UpgradeRewardPopUp : public Behaviour {
public:
    Template displayPrefab;
    Ref<Node> container;
    Ref<Image> bg;
    Ref<Button> done;
    /// Is told of the closing, if there is one.
    Ref<LuckyDropController> owner;

    void SetUp(std::span<const WonUpgrade> upgrades);
    /// Refused until the rows have had time to open.
    void Close();

private:
    bool skipPrevention = true;
};
