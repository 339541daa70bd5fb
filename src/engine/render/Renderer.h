#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/Gpu.h"

/// The places in a picture where a service can draw, in order.
enum class Pass {
    /// Whatever blends into the world, after its solid models and with their depth at hand. Needs a main camera.
    Transparent,
    /// What of that belongs to whoever the camera follows, once he is drawn over the rest of it: his own shield or
    /// glow lies around him, not under him.
    FollowedsOwn,
    /// Over the finished world at the screen's full size, with no depth buffer. Its view is `View::OfPixels`, but any
    /// camera's may be used: what is drawn here through the main camera is crisp and never hidden.
    Screen,
};

/// The service that draws the scene. No GL is touched before the first drawing, which needs a current context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Calls `draw` in that pass of every picture from now on: lower `order` first, then as registered.
    void On(Pass pass, std::function<void(const View&)> draw, int order = 0);

    /// Draws into the window with the picture's bottom left at that pixel, and dark bars around it.
    void Draw(Vec2 corner = {});
    /// Draws offscreen at the screen's size.
    Picture DrawPicture();
    /// Of the last picture.
    DrawStats Stats() const;

    /// Only within the screen pass: draws the live models on and below `root`, whatever their layer, over what is
    /// there, with a depth of their own and a fixed light. `clip` is in screen pixels.
    void DrawModels(const Node& root, const View& view, std::optional<Rect> clip = {}, float opacity = 1);
    /// Only within the screen pass: draws the world as `view` sees it, its full height shrunk to that of `frame` and
    /// its middle on the frame's. `frame` and `clip` are in screen pixels.
    void DrawInset(View view, const Rect& frame, std::optional<Rect> clip = {}, float opacity = 1);
    /// Only within the screen pass: `draw` paints a layer of its own at the screen's size, which is then laid over
    /// what is there at that opacity, so that what overlaps within the layer fades as one. Models and insets drawn
    /// within it go into the layer too. Layers do not nest.
    void DrawLayer(const std::function<void()>& draw, float opacity);
    /// Only within the screen pass: keeps what the screen holds by now, in place of what was kept before.
    void KeepScreen();
    /// Only within the screen pass: lays what was kept over the screen at that opacity, or nothing if nothing is. It is
    /// let go at the end of the first frame that neither keeps nor lays it.
    void DrawKept(float opacity);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
