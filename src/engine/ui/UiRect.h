#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Place.h"

/// The anchored rectangle of a node in a canvas; the node's origin is its pivot. The anchored position is only another
/// view of the node's local position, so either may be written or tweened and the other follows at once. Children
/// follow a change of size at once too, active or not.
class UiRect final : public Behaviour {
public:
    UiRect();

    /// The node's rectangle. A node that has none is given one of no size, where it stands.
    static UiRect& Of(Node& node);

    void SetPlace(const Place& place);
    Place GetPlace() const { return {anchorMin, anchorMax, pivot, AnchoredPosition(), sizeDelta}; }
    /// Becomes the last child of `parent` and keeps its place, where `Node::SetParent` keeps a position.
    void MoveInto(Node& parent);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Pivot() const { return pivot; }
    // These keep the anchored position and the size delta, so the rectangle moves.
    void SetPivot(Vec2 newPivot);
    void SetAnchors(Vec2 min, Vec2 max);

    /// About the pivot, before the node's own scale.
    const Rect& LocalRect() const { return bounds; }
    Vec2 Size() const { return bounds.Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // The real size, whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override;

    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parentRect) const;
    Vec2 SpanIn(const Rect& parentRect) const { return parentRect.Size() * (anchorMax - anchorMin); }
    void Refit(const Rect& parentRect);
    void DisturbParentLayout() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    Rect bounds;
    Ref<Node> knownParent;
};

/// A new last child with a rectangle.
UiRect& AddRect(Node& parent, std::string name, const Place& place = at::Fill());
