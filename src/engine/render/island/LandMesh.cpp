/*
 * Builds the land as one list of coloured triangles, painted like a picture: cliff and top first,
 * then tones, paths, pebbles, patches, tufts and flowers, each over what came before. Most shapes
 * are fans or strips whose rims `OnLand` pulls back from the edge. One generator, seeded by the
 * island, feeds all random choices, so a definition gives the same land each time, and adding or
 * moving a draw changes whatever is painted after it.
 */
#include "engine/render/island/LandMesh.h"

#include <ranges>

#include "engine/math/Random.h"

namespace {

/// What is painted on the land keeps this far from its edge.
constexpr float edgeMargin = 0.25f;
// After this many misses the shape is left out.
constexpr int placementTries = 40;
// Takes least from blue, so shade turns cooler as it darkens.
constexpr Color shadeColor{0.62f, 0.60f, 0.80f};

Color Shaded(Color color, float amount) {
    return Lerp(color, color * shadeColor, amount);
}

/// Darker, and more of its own hue.
Color Deepened(Color color, float amount) {
    // Squaring widens the gap between channels: 0.8 and 0.2 become 0.54 and 0.03 at the full
    // amount.
    return Lerp(color, color * color * Color{0.85f, 0.85f, 0.85f}, amount);
}

class LandBuilder {
public:
    explicit LandBuilder(const IslandDefinition& island)
        : island(island), palette(island.palette), random(island.seed) {}

    LandMesh Build() {
        AddCliff();
        AddTop();
        for (int i = 0; i < island.blobs; ++i) AddTone(palette.ground[1 + i % 2]);
        // All fringes go under all paths, so that no fringe cuts across another path at a
        // crossing.
        for (const auto& path : island.paths) AddPath(path, 0.3f, Lerp(palette.path, palette.ground[0], 0.55f));
        for (const auto& path : island.paths) AddPath(path, 0, palette.path);
        for (const auto& path : island.paths) AddPebbles(path);
        for (const auto& patch : island.patches) AddBlob(patch.center, patch.radii, patch.color, 0.08f);
        for (int i = 0; i < island.tufts; ++i) AddTuft();
        // Without colours there is nothing for `AddFlower` to pick from.
        for (int i = 0; i < island.flowers && !palette.flowers.empty(); ++i) AddFlower();
        // A member is not moved on return by itself, and the copy would be large. The builder is
        // spent afterwards.
        return std::move(mesh);
    }

private:
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(mesh.vertices.size()); }
    void AddVertex(Vec3 position, Color color) { mesh.vertices.push_back({position, color.Packed()}); }

    /// Joins the pairs of vertices from `first` on, each pair left then right as the strip runs.
    void JoinStrip(std::uint32_t first) {
        // Runs to the last vertex, so it must be called before anything else is added. Six
        // vertices give two quads; fewer than four give none.
        for (std::uint32_t i = first; i + 3 < NextIndex(); i += 2) {
            mesh.indices.insert(mesh.indices.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
        }
    }

    /// Takes an offset from the edge and a height for each of its two rims.
    void AddCliffBand(Vec2 upper, Vec2 lower, Color color) {
        const std::uint32_t first = NextIndex();
        // One step more than there are points: the first pair is repeated at the end and closes
        // the ring.
        for (std::size_t step = 0; step <= island.outline.size(); ++step) {
            const std::size_t i = step % island.outline.size();
            const Vec2 outward = CurveNormal(island.outline, CurveEnds::Closed, i);
            // Shade falls on the sides that face +x and, half as much, +z. A wall facing +x gets
            // the full 0.6, one facing -x gets none.
            const Color lit = Shaded(color, glm::smoothstep(0.1f, 0.7f, outward.x + outward.y * 0.5f) * 0.6f);
            for (const Vec2& rim : {upper, lower})
                AddVertex(FromGround(island.outline[i] + outward * rim.x, rim.y), lit);
        }
        JoinStrip(first);
    }

    void AddCliff() {
        // Each rim is an offset outward and a height. Neighbouring bands share a rim, and the last
        // one ends at offset 0 and height 0, where the top begins, so no gap opens.
        constexpr Vec2 foot{0.7f, IslandDefinition::seaLevel}, ledge{0.4f, -0.55f}, lip{0.24f, -0.24f};
        AddCliffBand(ledge, foot, palette.cliff);
        AddCliffBand(lip, ledge, Shaded(palette.cliff, 0.45f));
        AddCliffBand({}, lip, Deepened(palette.ground[2], 0.4f));
    }

    void AddTop() {
        const std::uint32_t first = NextIndex();
        for (const Vec2& point : island.outline) AddVertex(FromGround(point), palette.ground[0]);
        // Backwards, because front faces wind clockwise.
        for (const std::uint32_t index : Triangulate(island.outline) | std::views::reverse) {
            // The triangulation counts from the outline's first point, the mesh from its first
            // vertex.
            mesh.indices.push_back(first + index);
        }
    }

    /// `point`, or the last place on the land on the way there from `from`.
    Vec2 OnLand(Vec2 from, Vec2 point) const {
        const Vec2 direction = Normalized(point - from);
        for (float left = Distance(from, point); left > 0;) {
            // No edge is nearer than `Inland`, so a step of that length cannot cross one: 3 from
            // the edge, it may go 2.75 in any direction. Near the margin the steps shrink until
            // the loop stops. A start that is already past the margin is returned unmoved.
            const float step = std::min(left, island.Inland(from) - edgeMargin);
            if (step < 0.01f) break;
            from += direction * step;
            left -= step;
        }
        return from;
    }

    template <class RimAt>
    void AddFan(Vec3 center, int corners, Color color, RimAt rimAt) {
        const std::uint32_t hub = NextIndex();
        AddVertex(center, color);
        for (int i = 0; i < corners; ++i) {
            AddVertex(rimAt(2 * pi * static_cast<float>(i) / static_cast<float>(corners)), color);
            // The rim must follow the hub directly, so `rimAt` may not add vertices. The modulo
            // joins the last corner to the first: with 10 corners the last triangle is hub, hub +
            // 1, hub + 10.
            mesh.indices.insert(mesh.indices.end(), {hub, hub + 1 + (i + 1) % corners, hub + 1 + i});
        }
    }

    void AddBlob(Vec2 center, Vec2 radii, Color color, float wobble) {
        // Random phases give each blob its own shape. The waves turn a whole number of times
        // around it, so the rim closes without a step.
        const Vec3 phases = Vec3{random.Value(), random.Value(), random.Value()} * (2 * pi);
        // More corners for larger blobs: radii of 3 and 4 have length 5 and ask for 90, cut to 56,
        // while a pebble gets the least, 10.
        const int corners = std::clamp(RoundToInt(Length(radii) * 18), 10, 56);
        AddFan(FromGround(center), corners, color, [&](float angle) {
            const float swell = std::sin(2 * angle + phases.x) + std::sin(3 * angle + phases.y) +
                                0.45f * std::sin(5 * angle + phases.z);
            // If the centre lies off the land, all corners fall onto it and nothing shows. The
            // swell is at most 2.45, so a wobble of 0.13 adds up to 32%.
            return FromGround(
                OnLand(center, center + Vec2(std::cos(angle), std::sin(angle)) * radii * (1 + wobble * swell)));
        });
    }

    std::optional<Vec2> FindPlace(float inland, bool mustBeBare) {
        const Rect area = island.Extent();
        for (int i = 0; i < placementTries; ++i) {
            Vec2 point{random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
            if (island.Inland(point) > inland && (!mustBeBare || island.IsBare(point, 0.4f))) return point;
        }
        return std::nullopt;
    }

    void AddTone(Color color) {
        // A radius of 2 needs a centre more than 1.4 inland and gives a blob of 2.3 by 1.7, whose
        // rim may have to be pulled back.
        const float radius = random.Range(0.9f, 2.9f);
        if (const auto place = FindPlace(radius * 0.7f, false))
            AddBlob(*place, {radius * 1.15f, radius * 0.85f}, color, 0.13f);
    }

    void AddPath(const IslandDefinition::Path& path, float fringe, Color color) {
        const auto halfWidth = [&](float along) {
            // The fringe shifts the second wave, so that its border does not simply run parallel
            // to that of the path.
            return path.width / 2 + fringe + 0.13f * std::sin(along * 0.37f) +
                   0.08f * std::sin(along * 0.93f + fringe * 9);
        };
        const std::uint32_t first = NextIndex();
        for (std::size_t i = 0; i < path.curve.size(); ++i) {
            const Vec2 middle = path.curve[i];
            // Points off the land are skipped, but `i` still counts them, so the waves in the
            // width stay where they are.
            if (island.Inland(middle) < edgeMargin) continue;
            const Vec2 right = CurveNormal(path.curve, CurveEnds::Open, i);
            const auto along = static_cast<float>(i);
            AddVertex(FromGround(OnLand(middle, middle - right * halfWidth(along))), color);
            // Reads the same waves 40 points further on, so that the two sides do not mirror each
            // other.
            AddVertex(FromGround(OnLand(middle, middle + right * halfWidth(along + 40))), color);
        }
        JoinStrip(first);
        for (const Vec2& end : {path.curve.front(), path.curve.back()}) AddBlob(end, Vec2(halfWidth(0)), color, 0.04f);
    }

    void AddPebbles(const IslandDefinition::Path& path) {
        for (const Vec2& middle : path.curve) {
            if (random.Value() > 0.45f) continue;
            // In a path 2.6 wide the centres stay within 0.99 of the middle, short of the border
            // at 1.3.
            const Vec2 place = middle + random.InUnitCircle() * (path.width * 0.38f);
            AddBlob(place, Vec2(0.26f, 0.19f) * random.Range(0.5f, 1.2f), Deepened(palette.path, 0.3f), 0.05f);
        }
    }

    /// Three blades that seem to stand, since the camera always looks toward +z. They lie flat, so a floor covers them.
    void AddTuft() {
        const auto place = FindPlace(0.8f, true);
        if (!place) return;
        const bool isPale = random.Chance(0.3f);
        const Color color = isPale ? Lerp(palette.ground[1], palette.foam, 0.25f) : Deepened(palette.ground[2], 0.38f);
        const float size = random.Range(0.8f, 1.25f);
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            const Vec3 root = FromGround(*place) + axis::right * (side * 0.13f * size);
            // At size 1 the middle blade is 0.55 long; the outer two reach 0.43 and lean outward.
            const Vec3 tip = Vec3(side * 0.13f, 0, 0.55f - 0.12f * std::abs(side)) * size;
            const std::uint32_t first = NextIndex();
            for (const Vec3& corner : {axis::left * 0.07f, tip, axis::right * 0.07f}) AddVertex(root + corner, color);
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
        }
    }

    void AddFlower() {
        constexpr int petals = 5;
        constexpr Color heartColor = Color::Hex(0xFFC93C);
        const auto place = FindPlace(0.8f, true);
        if (!place) return;
        const float radius = random.Range(0.16f, 0.25f);
        const auto around = [&](float angle, float reach) {
            return FromGround(*place + Vec2(std::cos(angle), std::sin(angle)) * reach);
        };
        AddFan(FromGround(*place), petals * 4, random.Pick(palette.flowers), [&](float angle) {
            // The sine's absolute value peaks five times in a turn, once for each petal. Four
            // corners a petal hit the notch at 0.6 of the radius, the tip at 1, and 0.88 on either
            // side.
            return around(angle, radius * (0.6f + 0.4f * std::abs(std::sin(angle * petals / 2))));
        });
        AddFan(FromGround(*place), 6, heartColor, [&](float angle) { return around(angle, radius * 0.36f); });
    }

    // Only referred to, so the definition must outlive the builder.
    const IslandDefinition& island;
    const IslandDefinition::Palette& palette;
    Random random;
    LandMesh mesh;
};

}  // namespace

LandMesh BuildLandMesh(const IslandDefinition& island) {
    return LandBuilder(island).Build();
}
