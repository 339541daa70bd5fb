#pragma once

#include <vector>

#include "engine/scene/Node.h"

class ParticleEffect;
class Tarvel_Laser;

/// One barrel, emitter or rocket rack on a turret's head, which has one for each level. It points along +z.
class TurretGun : public Behaviour {
public:
    /// What recoils. It rests at local z 0.
    Ref<Node> barrel;
    /// A rack has several, which fire in turn.
    std::vector<Ref<Node>> muzzles;
    // An emitter has a beam, the others a flash.
    Ref<ParticleEffect> flash;
    Ref<Tarvel_Laser> laser;
    /// In meters.
    float recoil = 0;

    bool isReady = true;

    /// The one that fires next.
    Node& Muzzle() const { return *muzzles[muzzleActiveIndex]; }
    /// Flashes, kicks and goes on to the next muzzle.
    void ShowShot();

private:
    void OnCreate() override;

    void ShakeWithHit() const;

    std::size_t muzzleActiveIndex = 0;
};
