#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/economy/CurrencyType.h"

// What is on the board of `BonusCoinsPopUp`, which owns it all.

class BonusCoinsPopUp;

namespace plinkoTags {
inline constexpr std::string_view dot = "PlinkoDot";
inline constexpr std::string_view bucket = "PlinkoBucket";
/// The trigger that catches what misses the buckets.
inline constexpr std::string_view out = "PlinkoBallOut";
}  // namespace plinkoTags

/// One piece of a currency, on a node with a 2D body.
class PlinkoBall : public Behaviour {
public:
    Ref<Image> sprite;
    Ref<Node> glow;
    CurrencyType ballType = CurrencyType::Gold;

    void SetUp(CurrencyType type, BonusCoinsPopUp& controller);

private:
    void OnFirstFrame() override;
    void OnContactEnter2D(Collider2D& other) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    Ref<BonusCoinsPopUp> plinkoController;
};

/// Pays a multiple of each ball that falls in. It rests at local y 0.
class PlinkoBucket : public Behaviour {
public:
    Ref<Label> coinText;
    Ref<Image> bg, top;
    Ref<ParticleEffect> vfx;
    int bonusMultiplier = 1;

    void SetUp(Color bucketColor, int multiplier, BonusCoinsPopUp& controller);
    void Reward(PlinkoBall& ball);

private:
    Ref<BonusCoinsPopUp> plinkoController;
};

/// A peg.
class PlinkoDot : public Behaviour {
public:
    void GotHit(const BonusCoinsPopUp& plinkoController);

private:
    bool onCd = false;
};
