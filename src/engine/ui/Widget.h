#pragma once

#include <optional>

#include "engine/scene/Transient.h"
#include "engine/ui/UiRect.h"

class QuadBatch;

/// What a node of a canvas inherits from those above it.
struct UiScope {
    /// From the node to the world.
    Mat4 matrix{1};
    /// In world x and y.
    std::optional<Rect> clip;
    float alpha = 1;
    float grayscale = 0;
    bool catchesTaps = true;
    bool isInteractable = true;
    /// False when the walk serves input, which ignores what only moves the picture.
    bool isPicture = false;
    /// How far a direct child reaches from its position. Those that cannot reach the clip are not visited.
    float childReach = infinity;

    /// The world box around a rectangle of the node.
    Rect ToWorld(const Rect& local) const;
    bool IsClippedAway(const Rect& local) const { return clip && ToWorld(local).Intersection(*clip).IsEmpty(); }
};

/// A behaviour that takes part in a canvas while it is live: it draws in sibling order, catches taps, or changes how
/// the nodes below it do. It costs nothing until a picture is drawn or a finger comes down. Derive from it to draw
/// anything else between a canvas's images.
class Widget : public Behaviour {
public:
    /// Stops a finger on its rectangle, also when it cannot be seen.
    bool catchesTaps = false;

    /// Null when the behaviour is no widget.
    static Widget* From(Behaviour& behaviour);

    UiRect& rect() const;

    /// Changes the scope of this node and its descendants.
    virtual void Enter(UiScope&) const {}
    /// The batch has the scope's matrix and clip, and both may be changed; applying the scope's alpha is up to this.
    virtual void Draw(QuadBatch&, const UiScope&) {}
    virtual bool CatchesTapAt(Vec2 local) const { return catchesTaps && rect().LocalRect().Contains(local); }
    virtual void OnResized() {}

private:
    mutable Transient<Ref<UiRect>> knownRect;
};
