#include "engine/render/sprites/FallShadow.h"

namespace {

/// Nearer the ground than this, the part counts as down: a stride lifts it less.
constexpr float downHeight = 0.25f;

}  // namespace

void FallShadow::OnCreate() {
    sprite = node().Get<SpriteRenderer>();
    fullScale = node().LocalScale();
    fullOpacity = sprite->color.a;
}

void FallShadow::OnLateFrame() {
    const Node* ground = node().Parent();
    if (!part || !ground) return;
    const Vec3 above = part->Position();
    const float height = above.y - ground->Position().y;
    sprite->SetEnabled(height > downHeight);
    if (height <= downHeight) return;

    const float share = Clamp01(height / highest);
    node().SetPosition(WithY(above, ground->Position().y));
    node().SetLocalScale(fullScale * Lerp(1, smallest, share));
    sprite->color = sprite->color.WithAlpha(fullOpacity * Lerp(1, faintest, share));
}
