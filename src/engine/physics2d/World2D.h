#pragma once

#include <memory>

#include "engine/physics2d/Collider2D.h"

/// A board on which the `Collider2D`s below its node meet; add it before them. All happens in that node's own units
/// with y up, so neither its place nor its scale on the screen changes an outcome.
class World2D : public Behaviour {
public:
    World2D();
    World2D(const World2D& original);
    ~World2D() override;

private:
    friend class Collider2D;
    struct Simulation;

    void Add(Collider2D& collider);
    void Remove(const Collider2D& collider);

    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    std::unique_ptr<Simulation> simulation;
};
