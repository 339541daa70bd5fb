#pragma once

#include "engine/render/Camera.h"
#include "engine/render/sprites/QuadBatch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Transient.h"

/// How something flat shares the picture with the models. The groups are drawn in this order, one draw call each.
enum class WorldDepth {
    /// A marking: it may lie exactly on the ground without flicker, below all others.
    Ground,
    /// Hidden by models that stand in front. What belongs to whoever the camera follows comes in a call of its own,
    /// after he is drawn over the others.
    Tested,
    /// Never hidden, and drawn at the screen's full size below the interface: bars, numbers, popups.
    OnTop,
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

    /// From its own space to the world, as it is drawn.
    Mat4 PoseIn(const View& view) const;

    /// The batch has that pose as its matrix, which may be changed.
    virtual void Draw(QuadBatch& batch, const View& view) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WorldDrawables;

    Transient<std::optional<std::size_t>> slot;
};

/// A drawable of one colour, which tweens can change and fade.
class TintedDrawable : public WorldDrawable {
public:
    /// Sprites and text are measured in canvas units; at the player, the game's camera shows about this many to a
    /// meter.
    static constexpr float unitsPerMeter = 30;

    Color color;
    /// 0 covers what lies behind, 1 adds light to it.
    float additive = 0;

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

protected:
    Paint Tint() const { return {.color = color, .additive = additive}; }
};
