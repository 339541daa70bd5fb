/*
 * Keeps a node's rectangle in step with its parent's. The anchored position is not stored but
 * worked out from the node's local position, while `bounds` holds the rectangle around the pivot.
 * Each change of place or size ends in `Refit`, which carries a new size down to the children and
 * marks the parent's layout stale.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/layout/Layout.h"

namespace {

void DisturbLayoutOf(const Node* node) {
    if (Layout* layout = node ? node->Find<Layout>() : nullptr) layout->MarkStale();
}

}  // namespace

UiRect::UiRect() {
    ForgoFrameHooks();
    WatchNode();
}

UiRect& UiRect::Of(Node& node) {
    UiRect* rect = node.Find<UiRect>();
    return rect ? *rect : node.Add<UiRect>();
}

void UiRect::SetPlace(const Place& place) {
    anchorMin = place.anchorMin;
    anchorMax = place.anchorMax;
    pivot = place.pivot;
    sizeDelta = place.sizeDelta;
    // Needs the new anchors and pivot, which decide the point that the position is measured from.
    SetAnchoredPosition(place.position);
    Refit(ParentRect());
}

void UiRect::MoveInto(Node& parent) {
    // Read before the move, while the position can still be measured against the old parent's
    // rectangle.
    const Place place = GetPlace();
    node().SetParent(&parent, Keep::Local);
    SetPlace(place);
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(node().LocalPosition()) - AnchorPointIn(ParentRect());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    node().SetLocalPosition({AnchorPointIn(ParentRect()) + position, node().LocalPosition().z});
}

void UiRect::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Refit(ParentRect());
}

// The anchored position keeps its numbers, so the rectangle itself shifts: with equal anchors and
// a width of 100, going from pivot 0 to 1 moves it 100 to the left. `Place::Pivoted` works out a
// place that makes up for this.
void UiRect::SetPivot(Vec2 newPivot) {
    SetPlace({anchorMin, anchorMax, newPivot, AnchoredPosition(), sizeDelta});
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    SetPlace({min, max, pivot, AnchoredPosition(), sizeDelta});
}

void UiRect::SetSize(Vec2 size) {
    SetSizeDelta(size - SpanIn(ParentRect()));
}

void UiRect::SetWidth(float width) {
    SetSizeDelta({width - SpanIn(ParentRect()).x, sizeDelta.y});
}

void UiRect::SetHeight(float height) {
    SetSizeDelta({sizeDelta.x, height - SpanIn(ParentRect()).y});
}

void UiRect::OnEnable() {
    knownParent = node().Parent();
    Refit(ParentRect());
    DisturbParentLayout();
}

void UiRect::OnDisable() {
    DisturbLayoutOf(knownParent.Get());
}

// The old parent's layout is disturbed first, through `knownParent`, before `OnEnable` replaces
// that with the present parent.
void UiRect::OnNodeChanged() {
    OnDisable();
    OnEnable();
}

Rect UiRect::ParentRect() const {
    const UiRect* parent = node().Parent() ? node().Parent()->Find<UiRect>() : nullptr;
    return parent ? parent->bounds : Rect();
}

Vec2 UiRect::AnchorPointIn(const Rect& parentRect) const {
    // With a parent from -50 to 50, anchors 0 and 1 and a pivot of 0.25, the point is at -25.
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UiRect::Refit(const Rect& parentRect) {
    const Vec2 size = SpanIn(parentRect) + sizeDelta;
    const Rect old = std::exchange(bounds, {-size * pivot, size * (1.0f - pivot)});
    // Ends the descent where nothing has changed. `OnEnable` therefore disturbs the parent's
    // layout itself.
    if (old == bounds) return;

    for (Node* child : node().Children()) {
        UiRect* rect = child->Find<UiRect>();
        if (!rect) continue;
        // Moving a child by as much as its anchor point has moved keeps its anchored position the
        // same.
        const Vec2 shift = rect->AnchorPointIn(bounds) - rect->AnchorPointIn(old);
        child->SetLocalPosition(child->LocalPosition() + Vec3(shift, 0));
        rect->Refit(bounds);
    }
    // Widgets are told last, when the children already fit the new bounds.
    for (Behaviour* behaviour : node().Behaviours()) {
        if (Widget* widget = Widget::From(*behaviour)) widget->OnResized();
    }
    DisturbParentLayout();
}

void UiRect::DisturbParentLayout() const {
    DisturbLayoutOf(node().Parent());
}

UiRect& AddRect(Node& parent, std::string name, const Place& place) {
    UiRect& rect = parent.AddChild(std::move(name)).Add<UiRect>();
    rect.SetPlace(place);
    return rect;
}
