#include "engine/render/text/WorldText.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/text/TextCovers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace {

/// A share of the screen's half width or height, kept free beside a text that was pulled in.
constexpr float screenMargin = 0.03f;
/// Kept free beside a text in the open that keeps apart from another, as shares of its own line: across, a space wider
/// than a word's, so that two beside each other do not read as one line; up, a gap between two lines.
constexpr Vec2 apartInLines{0.5f, 0.15f};
/// A text that keeps apart eases into room that another leaves: in each span of these seconds it covers about two
/// thirds of the way left, so that it glides rather than steps, and is there in about a third of a second.
constexpr float glideSeconds = 0.1f;
/// Nearer than this share of a line it is there.
constexpr float glideEnd = 0.01f;

/// How far a text that spans from `low` to `high` along one of the screen's axes, and moves `perUnit` there for each
/// unit of its own, must move to lie within the screen, or within the part of it from `from` to `to`. One longer than
/// that keeps its start in sight.
float SlideWithin(float low, float high, float perUnit, float from = -1, float to = 1) {
    if (!(perUnit > 0)) return 0;
    from += screenMargin;
    to -= screenMargin;
    if (low < from) return (from - low) / perUnit;
    if (high > to) return std::max(to - high, from - low) / perUnit;
    return 0;
}

/// How far up the screen a text that spans `text` must move to keep clear of the interface's covers, all as shares of
/// the screen from -1 to 1: out of each that it meets, toward the middle of the screen. Covers stack, as the top of a
/// run's screen does from its edge inward, so a move out of one may land the text in another that was passed already:
/// it moves on until it meets none, as often as there are covers. A text that comes within the margin of a cover is
/// held there, so that one which the camera carries toward a cover stops at its margin rather than leaping over it.
float ClearOfCovers(Rect text, std::span<const Rect> covers) {
    const Vec2 screen = Service<Screen>().size;
    const Vec2 margin{0, screenMargin};
    float moved = 0;
    bool hasMet = true;
    for (std::size_t pass = 0; hasMet && pass <= covers.size(); ++pass) {
        hasMet = false;
        for (const Rect& pixels : covers) {
            const Rect cover{pixels.min / screen * 2.0f - 1.0f - margin, pixels.max / screen * 2.0f - 1.0f + margin};
            if (cover.Intersection(text).IsEmpty()) continue;
            const float by = cover.Center().y > 0 ? cover.min.y - text.max.y : cover.max.y - text.min.y;
            text.min.y += by;
            text.max.y += by;
            moved += by;
            hasMet = true;
        }
    }
    return moved;
}

Rect AsShares(const Rect& pixels) {
    const Vec2 screen = Service<Screen>().size;
    return {pixels.min / screen * 2.0f - 1.0f, pixels.max / screen * 2.0f - 1.0f};
}

/// How far across the screen a text that spans `text`, as shares of the screen, and moves `perUnit` across for each
/// unit of its own, must move to keep out of the columns at the screen's sides that stand beside it, as it keeps within
/// the screen's edges.
float OutOfColumns(const Rect& text, float perUnit) {
    const Vec2 screen = Service<Screen>().size;
    const Vec2 room =
        Service<TextCovers>().RoomAcross((text.min.y + 1) / 2 * screen.y, (text.max.y + 1) / 2 * screen.y);
    if (room == Vec2(0, screen.x)) return 0;
    return SlideWithin(text.min.x, text.max.x, perUnit, room.x / screen.x * 2 - 1, room.y / screen.x * 2 - 1);
}

Rect Raised(Rect text, float by) {
    text.min.y += by;
    text.max.y += by;
    return text;
}

Rect Across(Rect text, float by) {
    text.min.x += by;
    text.max.x += by;
    return text;
}

/// So much of a line `line` high, both given as shares of the screen's height, as shares of the screen's width and of
/// its height: a screen that is not square spans fewer pixels across a share of its width.
Vec2 OfLine(Vec2 shares, float line) {
    const Vec2 screen = Service<Screen>().size;
    return shares * line * Vec2(screen.y / screen.x, 1);
}

/// The first of `others`, in screen pixels, that `text` comes within `margin` of, as shares of the screen.
std::optional<Rect> FirstMet(const Rect& text, std::span<const Rect> others, Vec2 margin) {
    const Rect wider{text.min - margin, text.max + margin};
    for (const Rect& pixels : others) {
        Rect other = AsShares(pixels);
        if (!wider.Intersection(other).IsEmpty()) return other;
    }
    return std::nullopt;
}

/// How far up the screen a text in the open that spans `text` must move to keep clear of `others`, in screen pixels,
/// as shares of the screen: up past them, away from the ground that holds what it names, as often as a move lands it on
/// another. Where that would take it off the screen or under the interface's covers, it moves down past them instead.
float ClearOfOthers(const Rect& text, std::span<const Rect> others, std::span<const Rect> covers) {
    const Vec2 margin = OfLine(apartInLines, text.Size().y);
    const auto past = [&](bool isUp) {
        float moved = 0;
        for (std::size_t pass = 0; pass <= others.size(); ++pass) {
            const Rect at = Raised(text, moved);
            const std::optional<Rect> met = FirstMet(at, others, margin);
            if (!met) break;
            moved += isUp ? met->max.y + margin.y - at.min.y : met->min.y - margin.y - at.max.y;
        }
        return moved;
    };
    const float up = past(true);
    const Rect raised = Raised(text, up);
    if (raised.max.y <= 1 - screenMargin && ClearOfCovers(raised, covers) == 0) return up;
    return past(false);
}

}  // namespace

WorldText::WorldText() {
    ForgoFrameHooks();
    depth = WorldDepth::OnTop;
    facesCamera = true;
}

void WorldText::WrapWithin(float width) {
    format.wraps = true;
    const float half = width * unitsPerMeter / 2;
    layout.SetBox({{-half, 0}, {half, 0}});
}

Rect WorldText::Extent() {
    layout.SetFormat(format);
    return {layout.Extent().min / unitsPerMeter, layout.Extent().max / unitsPerMeter};
}

Vec2 WorldText::ShiftOntoScreen(const Mat4& pose, const Mat4& toRest, const View& view, bool amongOthers) {
    Rect extent = Extent();
    extent.min.x -= leadSize;
    const auto onScreen = [&](const Mat4& placed, Vec2 point) -> std::optional<Vec2> {
        const Vec4 clip = view.viewProjection * placed * Vec4(point, 0, 1);
        if (!(clip.w > 0)) return {};
        return Vec2(clip) / clip.w;
    };
    const std::optional<Vec2> low = onScreen(pose, extent.min), high = onScreen(pose, extent.max);
    if (!low || !high || glm::any(glm::lessThan(*high, Vec2(-1))) || glm::any(glm::greaterThan(*low, Vec2(1)))) {
        return {0, 0};
    }
    const Vec2 perUnit = (*high - *low) / (extent.max - extent.min);
    const Vec2 slide{SlideWithin(low->x, high->x, perUnit.x), SlideWithin(low->y, high->y, perUnit.y)};
    if (!(perUnit.y > 0)) return slide;
    const Mat4 resting = toRest * glm::translate(pose, Vec3(slide, 0));
    const std::optional<Vec2> restLow = onScreen(resting, extent.min), restHigh = onScreen(resting, extent.max);
    if (!restLow || !restHigh) return slide;
    const Rect rest{*restLow, *restHigh};
    const std::vector<Rect>& covers = Service<TextCovers>().Rects();
    const float clear = ClearOfCovers(rest, covers);
    const float aside = OutOfColumns(Raised(rest, clear), perUnit.x);
    // Moved out of a column, it keeps apart from the others where it is then read, as one pulled in from the edge does.
    const Rect beside = Across(rest, aside * perUnit.x);
    const bool isPulledIn = slide != Vec2(0) || clear != 0 || aside != 0;
    float apart = 0;
    if (amongOthers && keepsApart) apart = KeptApart(beside, clear, isPulledIn, view);
    // Moved up or down to keep apart, it also keeps out of a column that stands beside it at its new height.
    const float asideThere = apart == 0 ? 0 : OutOfColumns(Raised(rest, clear + apart), perUnit.x);
    const float across = std::abs(asideThere) > std::abs(aside) ? asideThere : aside;
    return {slide.x + across, slide.y + (clear + apart) / perUnit.y};
}

float WorldText::KeptApart(const Rect& rest, float clear, bool isPulledIn, const View& view) {
    const std::vector<Rect>& covers = Service<TextCovers>().Rects();
    FindOthersInTheWay(view, isPulledIn);
    const std::size_t otherCount = inTheWay.size();
    const Rect placed = Raised(rest, clear);
    // Pulled in, it stands among the covers and moves as they push it; in the open, it keeps off the others' lines.
    float wanted = 0;
    if (otherCount > 0 && isPulledIn) {
        inTheWay.insert(inTheWay.end(), covers.begin(), covers.end());
        wanted = ClearOfCovers(rest, inTheWay) - clear;
    } else if (otherCount > 0) {
        wanted = ClearOfOthers(placed, inTheWay, covers);
    }
    // Into room that another has left it glides, as long as its way there is clear; where it would meet one, it goes at
    // once to where it is clear. It keeps apart only from those placed before it, so none ever lies on another.
    const float now = Time::UnscaledNow();
    const float line = rest.Size().y;
    if (glide.at >= 0 && wanted != glide.apart) {
        const float left = wanted - glide.apart;
        const float step =
            std::abs(left) <= glideEnd * line ? left : left * (1 - std::exp((glide.at - now) / glideSeconds));
        const std::span<const Rect> others(inTheWay.data(), otherCount);
        const bool isClear = !FirstMet(Raised(placed, glide.apart + step), others, OfLine(apartInLines, line) / 2.0f);
        glide.apart = isClear ? glide.apart + step : wanted;
    } else {
        glide.apart = wanted;
    }
    glide.at = now;
    return glide.apart;
}

void WorldText::FindOthersInTheWay(const View& view, bool isPulledIn) {
    inTheWay.clear();
    bool isBefore = true;
    for (const Ref<WorldText>& other : Service<TextCovers>().Apart()) {
        if (other.Get() == this) {
            isBefore = false;
            continue;
        }
        if (!other->IsLive() || other->color.a <= 0) continue;
        if (isBefore) {
            inTheWay.push_back(other->SeenWith(other->ShownPose(view), view));
            continue;
        }
        // A text pulled in also keeps clear of one placed after it that stands at its own place.
        if (!isPulledIn) break;
        const Mat4 own = other->Risen(other->PoseIn(view));
        if (other->ShiftOntoScreen(own, other->PopUndone(), view, false) == Vec2(0))
            inTheWay.push_back(other->SeenWith(own, view));
    }
}

Rect WorldText::SeenWith(const Mat4& pose, const View& view) {
    Rect extent = Extent();
    extent.min.x -= leadSize;
    const Vec2 screen = Service<Screen>().size;
    Rect seen{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    for (const Vec2& corner :
         {extent.min, extent.max, Vec2(extent.min.x, extent.max.y), Vec2(extent.max.x, extent.min.y)}) {
        const Vec4 clip = view.viewProjection * pose * Vec4(corner, 0, 1);
        if (!(clip.w > 0)) return {};
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) / 2.0f * screen;
        seen.min = glm::min(seen.min, pixel);
        seen.max = glm::max(seen.max, pixel);
    }
    return seen;
}

Mat4 WorldText::PopUndone() const {
    const float scale = popsWith ? popsWith->LocalScale().y : 1;
    if (scale == 1 || !(scale > 0)) return Mat4(1);
    const Vec3 foot = popsWith->DrawPosition();
    return glm::translate(Mat4(1), foot) * glm::scale(Mat4(1), Vec3(1 / scale)) * glm::translate(Mat4(1), -foot);
}

Mat4 WorldText::ShownPose(const View& view) {
    const Mat4 pose = PoseIn(view);
    if (!keepsApart) return Placed(pose, PopUndone(), view);
    const std::int64_t update = Time::UpdateCount();
    if (lastShown.update != update || lastShown.viewProjection != view.viewProjection || lastShown.pose != pose)
        lastShown = {.update = update,
                     .viewProjection = view.viewProjection,
                     .pose = pose,
                     .shown = Placed(pose, PopUndone(), view)};
    return lastShown.shown;
}

Mat4 WorldText::RestingPose(const View& view) {
    return Placed(PopUndone() * PoseIn(view), Mat4(1), view);
}

Mat4 WorldText::Risen(const Mat4& pose) {
    const float up = restsOnNode ? -Extent().min.y : 0;
    return up == 0 ? pose : glm::translate(pose, {0, up, 0});
}

Mat4 WorldText::FittedAcross(const Mat4& pose, const View& view) {
    Rect extent = Extent();
    extent.min.x -= leadSize;
    const Vec4 low = view.viewProjection * pose * Vec4(extent.min, 0, 1);
    const Vec4 high = view.viewProjection * pose * Vec4(extent.max, 0, 1);
    if (!(low.w > 0) || !(high.w > 0)) return pose;
    const float width = high.x / high.w - low.x / low.w;
    const float room = 2 * (1 - screenMargin);
    if (!(width > room)) return pose;
    return glm::scale(pose, Vec3(room / width, room / width, 1));
}

Mat4 WorldText::Placed(const Mat4& pose, const Mat4& toRest, const View& view) {
    if (!staysOnScreen) return Risen(pose);
    Mat4 risen = Risen(FittedAcross(pose, view));
    if (keepsApart && !std::exchange(hasJoined, true)) Service<TextCovers>().Join(*this);
    const Vec2 shift = ShiftOntoScreen(risen, toRest, view, true);
    return shift == Vec2(0) ? risen : glm::translate(risen, Vec3(shift, 0));
}

void WorldText::Draw(QuadBatch& batch, const View& view) {
    layout.SetFormat(format);
    batch.SetMatrix(glm::scale(ShownPose(view), Vec3(1 / unitsPerMeter)));
    layout.Draw(batch, {.color = color, .outlineColor = outlineColor, .outline = outline});
    if (!lead || leadSize <= 0 || color.a <= 0) return;
    const Rect text = layout.Extent();
    const float side = leadSize * unitsPerMeter;
    const Vec2 middle{text.min.x - side / 2, text.Center().y};
    batch.DrawSprite(lead, {middle - side / 2, middle + side / 2}, {.color = colors::white.WithAlpha(color.a)});
}
