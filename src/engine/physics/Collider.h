#pragma once

#include <memory>

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Node.h"

class RigidBody;
struct ColliderRecord;

/// Gives its node a shape that follows the node's world pose and scale. A solid one blocks bodies; a trigger only
/// reports what enters and leaves it. The node's layer decides what it meets (see LayerMatrix.h).
///
/// Events go to the collider's node and to that of its body, after a physics step. Colliders of one body never meet.
/// Switching off or destroying one sends no exit. When its node gets a new tag other than "Untagged", whatever shares
/// a trigger overlap with it sees it leave and enter again.
class Collider : public Behaviour {
public:
    enum Kind { Solid, Trigger };

    explicit Collider(ColliderShape shape = {}, Kind kind = Solid);
    Collider(const Collider& original);
    ~Collider() override;

    const ColliderShape& Shape() const { return shape; }
    void SetShape(ColliderShape newShape);
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);

    WorldShape InWorld() const { return WorldShape::Of(shape, node()); }
    Bounds WorldBounds() const { return InWorld().GetBounds(); }

    /// The enabled body on this node or the nearest ancestor, or null.
    RigidBody* Body() const;

private:
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeMoved() override;
    void OnNodeChanged() override;

    ColliderShape shape;
    bool isTrigger;
    std::unique_ptr<ColliderRecord> record;
};

/// Two solid colliders have begun or ceased to touch; at least one was moved by a dynamic body. A contact outlasts
/// small gaps, so the jostling of a crowd does not start it again.
struct Contact {
    Collider& own;
    Collider& other;
};
