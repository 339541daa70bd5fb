#pragma once

#include "engine/render/sprites/WorldDrawable.h"
#include "engine/ui/Widget.h"

/// The root of a piece of interface that stands in the game's world: a bar, a popup. It faces the camera and is never
/// hidden by models, unless set otherwise. Following and facing cost nothing until a picture is drawn.
class WorldCanvas final : public WorldDrawable {
public:
    /// At this scale a unit at the player's feet looks as large as a unit of a screen canvas.
    static constexpr float screenLikeScale = 1 / 30.0f;

    /// Only then can its widgets be tapped: behind the screen canvases, but ahead of the joystick.
    bool takesTaps = false;

    WorldCanvas();

    /// `scale` is world units to a canvas unit, and becomes the node's local scale.
    static WorldCanvas& AddTo(Node& node, Vec2 size, float scale = screenLikeScale);

    /// From the node to the world, as it is drawn through the main camera.
    Mat4 Pose() const;

    void Draw(QuadBatch& batch, const View& view) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};
