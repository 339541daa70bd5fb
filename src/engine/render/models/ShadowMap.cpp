/*
 * Paints a map of the shadows on the ground in view, for ground shaders to read. `AddDisc` gathers
 * discs between a `Clear` and a `Draw`; `Draw` fits an area to the camera, derives the matrix into
 * the map from it, and puts the models and then the discs through that matrix. `Apply` hands the
 * map, matrix and area of the latest `Draw` to a shader, so a `Draw` must come first.
 */
#include "engine/render/models/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace {

// Indexed by the numeric value of the quality; `at` throws for one beyond these three.
constexpr std::array mapSideByQuality{512, 1024, 2048};
constexpr float blurRadius = 0.075f;
/// Where the view reaches the horizon, shadows end this far along its edges, plus the camera's height.
constexpr float farthestShadow = 80;
constexpr float areaStep = 8;
constexpr float discSpread = 0.72f;
constexpr float discFadeHeight = 1.5f;
/// Of a model's shadow.
constexpr float cloudDarkness = 0.55f;
constexpr float cloudCycleSeconds = 600;

Rect VisibleGround(const View& view) {
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = toWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    Rect area{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Ray ray{unproject(corner, -1), Normalized(unproject(corner, 1) - unproject(corner, -1))};
        // A ray that runs level or upward never meets the ground, so the cap below ends it. From a
        // height of 10, a downward slope of 0.5 lands after 20, and the cap is 90.
        const float toGround = ray.direction.y < 0 ? ray.origin.y / -ray.direction.y : infinity;
        const Vec2 point = ToGround(ray.At(std::min(toGround, farthestShadow + ray.origin.y)));
        area = {glm::min(area.min, point - 2.0f), glm::max(area.max, point + 2.0f)};
    }
    return area;
}

/// Sizes in steps and a corner on a whole texel keep shadows from crawling as the camera moves.
Rect Steadied(Rect area, int side) {
    // A width of 50 becomes 56, and stays so until the view needs more than 56.
    const Vec2 size = glm::ceil(area.Size() / areaStep) * areaStep;
    const Vec2 texel = size / static_cast<float>(side);
    const Vec2 corner = glm::floor(area.min / texel) * texel;
    return {corner, corner + size};
}

/// To x and y in the map, along the light. The height stays as z.
Mat4 AlongLight(Rect area, Vec3 toSun) {
    // How far a point moves over the ground for each unit of height: with the sun at (0.6, 0.8,
    // 0), one at height 2 moves -1.5 in x. The lower limit keeps a sun near the horizon from
    // stretching shadows without end.
    const Vec2 slide = -ToGround(toSun) / std::max(toSun.y, 0.1f);
    const Mat4 flatten{{1, 0, 0, 0}, {slide, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    return glm::ortho(area.min.x, area.max.x, area.min.y, area.max.y, -1.0f, 1.0f) * flatten;
}

}  // namespace

ShadowMap::ShadowMap()
    : discMesh({sizeof(Vec2), {{2, AttributeType::Float, 0}}},
               {sizeof(Disc), {{3, AttributeType::Float, 0}, {4, AttributeType::Float, offsetof(Disc, axes)}}}) {}

void ShadowMap::AddDisc(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 foot = matrix * Vec4(WithY(bounds.Center(), bounds.min.y), 1);
    // Reaches zero at 1.5 above the ground and at 1.5 below it, so the disc fades as the model
    // leaves the ground either way.
    const float strength = InverseLerp(discFadeHeight, 0, foot.y) * InverseLerp(-discFadeHeight, -0.5f, foot.y);
    if (strength <= 0) return;
    const Vec3 radii = bounds.Size() * discSpread;
    discs.push_back({{ToGround(foot), strength}, {ToGround(matrix[0]) * radii.x, ToGround(matrix[2]) * radii.z}});
}

void ShadowMap::Draw(ModelBatches& models, const View& view, Vec3 toSun, GraphicsQuality quality) {
    const int side = mapSideByQuality.at(static_cast<std::size_t>(quality));
    area = Steadied(VisibleGround(view), side);
    hasClouds = quality == GraphicsQuality::High;
    toMap = AlongLight(area, toSun);
    // From units of the ground to shares of the map, so that the blur looks equally wide whatever
    // the area's size.
    blur = blurRadius / area.Size();

    target.Begin(PixelSize(side), {.format = PixelFormat::Rg8});
    RenderTarget::Clear(colors::clear);
    if (quality != GraphicsQuality::Low) models.DrawShadows(toMap);
    DrawDiscs();
    map = &target.Resolve();
}

void ShadowMap::DrawDiscs() {
    if (!discMesh.IsReady()) {
        constexpr std::array<Vec2, 4> corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
        discMesh.Upload(std::as_bytes(std::span(corners)), std::array{0u, 1u, 2u, 0u, 2u, 3u});
    }
    discMesh.UploadInstances(std::as_bytes(std::span(discs)));
    // Overlapping discs add up, and the 8-bit channel stops the sum at full.
    Service<Gpu>().Apply({.blend = Blend::Additive});
    discShader.Use();
    discShader.Set("toMap", toMap);
    discMesh.Draw(0, 6, static_cast<int>(discs.size()));
}

void ShadowMap::Apply(Shader& shader) const {
    shader.Set("shadowMap", *map);
    shader.Set("toMap", toMap);
    shader.Set("shadowBlur", blur);
    shader.Set("shadowArea", Vec4(area.Center(), area.Size() / 2.0f));
    // Wraps after a full turn, so the angle stays small and the restart does not show: 150 seconds
    // in, it is a quarter turn.
    const float drift = glm::radians(360.0f) * Repeat(Time::Now() / cloudCycleSeconds, 1);
    shader.Set("clouds", Vec2(hasClouds ? cloudDarkness : 0, drift));
}
