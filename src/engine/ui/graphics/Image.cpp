/*
 * Turns the image's settings into quads for the batch. Draw works out the paint and the box once,
 * then hands them to a radial or a linear path; the linear one tries a rounded shape, tiles, nine
 * slices and a plain sprite, in that order. An image with no alpha or no fill stops before either
 * path.
 */
#include "engine/ui/graphics/Image.h"

Image::Image(Sprite sprite, Color color) : sprite(sprite), color(color) {
    ForgoFrameHooks();
    catchesTaps = true;
}

void Image::Draw(QuadBatch& batch, const UiScope& scope) {
    const float alpha = color.a * scope.alpha;
    const Rect& bounds = rect().LocalRect();
    if (alpha <= 0 || fillAmount <= 0 || bounds.IsEmpty() || scope.IsClippedAway(bounds)) return;

    Paint paint{
        .color = color.WithAlpha(alpha), .grayscale = std::max(grayscale, scope.grayscale), .additive = additive};
    // `alpha` already holds the image's and the scope's, so a bottom alpha of 0.5 in an image at
    // 0.8 under a scope at 0.5 ends at 0.2.
    if (bottomColor) paint.bottomColor = bottomColor->WithAlpha(bottomColor->a * alpha);
    const Rect box = keepsAspect && sprite && sprite.Borders().IsEmpty() ? sprite.FitInto(bounds) : bounds;
    const bool isRadial = fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::CounterClockwise;
    isRadial ? DrawRadial(batch, box, paint) : DrawLinear(batch, box, paint);
}

void Image::DrawRadial(QuadBatch& batch, const Rect& box, const Paint& paint) const {
    // A fill of 0.25 sweeps 90 degrees clockwise, or -90 the other way round.
    const Sweep sweep{fillStart, fillAmount * (fillFrom == FillFrom::Clockwise ? 360 : -360)};
    if (sprite || !shape) return batch.DrawRadial(sprite, box, sweep, paint);
    const float radius = std::min(box.Size().x, box.Size().y) / 2;
    // Without a stroke the arc is as thick as its radius, which closes the ring into a disc.
    batch.DrawArc(box.Center(), radius, shape->stroke > 0 ? shape->stroke : radius, sweep, paint);
}

void Image::DrawLinear(QuadBatch& batch, const Rect& box, const Paint& paint) const {
    const Rect part = FilledPart();
    // Filled from the right at 0.25, `part` runs from 0.75 to 1, so a box 200 wide that starts at
    // x = 10 is covered from 160 to 210.
    const Rect filled{box.min + box.Size() * part.min, box.min + box.Size() * part.max};
    if (!sprite && shape) {
        DrawShape(batch, filled, paint);
    } else if (sprite && tileScale > 0) {
        batch.DrawTiled(sprite, filled, filled.Size() / (sprite.Size() * tileScale), tileOffset, paint);
    } else if (!sprite.Borders().IsEmpty()) {
        batch.DrawSliced(sprite, filled, paint, borderScale);
    } else {
        // Gets the whole box and the part apart from it, so that the sprite is cut and not
        // squeezed into the filled rectangle.
        batch.DrawSprite(sprite, box, paint, part);
    }
}

void Image::DrawShape(QuadBatch& batch, const Rect& box, const Paint& paint) const {
    const float alpha = paint.color.a;
    // The inside ends under the edge, so that none of it shows around a dark line.
    RoundedShape inside = *shape;
    inside.radius = std::max(inside.radius - edge.width / 2, 0.0f);
    batch.DrawRounded(Insets::All(edge.width / 2).Shrink(box), inside, paint);
    if (gloss > 0) {
        const Rect upperHalf{{box.min.x, box.Center().y}, box.max};
        batch.DrawRounded(upperHalf, {.radius = shape->radius, .bottomRadius = 0},
                          {.color = colors::white.WithAlpha(gloss * alpha)});
    }
    if (edge.width <= 0) return;
    RoundedShape line = *shape;
    line.stroke = edge.width;
    batch.DrawRounded(box, line, {.color = edge.color.WithAlpha(edge.color.a * alpha), .grayscale = paint.grayscale});
}

Rect Image::FilledPart() const {
    switch (fillFrom) {
        case FillFrom::Right: return {{1 - fillAmount, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, fillAmount}};
        case FillFrom::Top: return {{0, 1 - fillAmount}, {1, 1}};
        default: return {{0, 0}, {fillAmount, 1}};
    }
}
