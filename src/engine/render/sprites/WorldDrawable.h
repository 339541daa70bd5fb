#pragma once

#include "engine/render/sprites/QuadBatch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Transient.h"

/// How something flat shares the picture with the models. The groups are drawn in this order, one draw call each.
enum class WorldDepth {
    /// A marking: it may lie exactly on the ground without flicker, below all others.
    Ground,
    /// Hidden by models that stand in front.
    Tested,
    /// Never hidden: bars, numbers, popups.
    OnTop,
};

/// The camera, as far as flat things care.
struct WorldView {
    Vec3 position;
    Quat rotation;

    Vec3 Forward() const { return rotation * axis::forward; }
};

/// A behaviour that adds quads to the world's transparent pass while it is live. It costs nothing until a picture is
/// drawn. A subclass that overrides `OnEnable` or `OnDisable` calls this class's too.
class WorldDrawable : public Behaviour {
public:
    WorldDepth depth = WorldDepth::Tested;
    /// Within a group, higher is drawn later; equals are drawn from far to near, except on the ground.
    int order = 0;
    /// Takes the camera's rotation in place of the node's.
    bool facesCamera = false;

    /// The batch's matrix is the node's, as `facesCamera` has it, and may be changed.
    virtual void Draw(QuadBatch& batch, const WorldView& view) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WorldDrawables;

    Transient<std::optional<std::size_t>> slot;
};
