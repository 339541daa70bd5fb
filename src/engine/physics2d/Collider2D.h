#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Transient.h"

class World2D;

/// A shape about its node's origin, in the node's own units.
struct Shape2D {
    bool isCircle = false;
    Vec2 size{1};
    Vec2 center;

    static Shape2D Circle(float radius, Vec2 center = {}) { return {true, Vec2(2 * radius), center}; }
    static Shape2D Box(Vec2 size, Vec2 center = {}) { return {false, size, center}; }

    bool operator==(const Shape2D&) const = default;
};

/// Gives a node below a `World2D` a shape that follows its position, turn about z and scale. It stays where it is put
/// unless the node also has a `RigidBody2D`. Scaled to nothing, it is not there.
///
/// Both sides get `OnContactEnter2D` or `OnTriggerEnter2D` after the step, unless either is about to be destroyed.
class Collider2D : public Behaviour {
public:
    enum Kind { Solid, Trigger };

    explicit Collider2D(Shape2D shape = {}, Kind kind = Solid);

    Shape2D shape;
    bool isTrigger;
    /// The share of its speed that a body keeps in a bounce. Of two colliders, the livelier decides.
    float bounce = 0;
    /// With any, two balls can wedge into an arch between two pegs and never fall.
    float friction = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override;

    Transient<Ref<World2D>> world;
};

/// Lets the `Collider2D` of its node fall, roll and bounce. Writing the node's position moves it at once.
class RigidBody2D : public Behaviour {
public:
    /// Times 9.81 units a second squared.
    float gravityScale = 1;
    /// The share of its speed that it loses to the air, per second.
    float drag = 0;
};
