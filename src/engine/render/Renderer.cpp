#include "engine/render/Renderer.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldPass.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/scene/Engine.h"

namespace {

constexpr Color barColor = Color::Hex(0x131129);
constexpr int antialiasSamples = 4;
/// Of the models that show through their cover, over what covers them: enough to follow one, too little to take it for
/// what stands in front.
constexpr float inSightOpacity = 0.5f;

PixelSize WorldPixels(const Screen& screen) {
    float width = screen.size.x;
    if (screen.renderWidth > 0) {
        width = std::min<float>(width, screen.renderWidth) * (screen.quality == GraphicsQuality::High ? 2 : 1);
    }
    return glm::max(PixelSize(width, width * screen.size.y / screen.size.x), 1);
}

/// The pixels that a box may cover, with room for poses and outlines.
Rect ScreenArea(const Bounds& bounds, const View& view, Vec2 screenSize) {
    Rect area{Vec2(infinity), Vec2(-infinity)};
    const Vec3 reach(Length(bounds.Size()));
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        const Vec4 clip = view.viewProjection * Vec4(bounds.Center() + side * reach, 1);
        if (clip.w <= 0) return {{}, screenSize};
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) / 2.0f * screenSize;
        area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
    }
    return area.Intersection({{}, screenSize});
}

/// A target of the screen's size that is made when first used, and let go at the end of the first frame that does not
/// use it, so that its storage does not outlive its use.
class SpareTarget {
public:
    RenderTarget& Use() {
        if (!target) target.emplace();
        isUsed = true;
        return *target;
    }
    /// Null when it is not made, or when what it held has gone with a lost context.
    RenderTarget* UseIfMade() { return target && target->HasStorage() ? &Use() : nullptr; }
    void EndFrame() {
        if (!std::exchange(isUsed, false)) target.reset();
    }

private:
    std::optional<RenderTarget> target;
    bool isUsed = false;
};

}  // namespace

struct Renderer::Parts {
    struct Hook {
        Pass pass;
        int order;
        std::function<void(const View&)> draw;
    };

    Gpu& gpu = Service<Gpu>();
    Screen& screen = Service<Screen>();
    std::vector<Hook> hooks;

    WorldPass world;
    ModelBatches previews;
    RenderTarget scene;
    RenderTarget picture;
    /// For a fading layer.
    SpareTarget layer;
    /// The layer while it is drawn, which then takes what would go to the screen.
    RenderTarget* layerDrawn = nullptr;
    /// What the screen held when it was last kept.
    SpareTarget kept;
    /// Where in the window the picture goes; empty while it is drawn offscreen.
    std::optional<Vec2> windowCorner;
    Shader copyShader{"copy"};
    GpuMesh wholeTarget{{sizeof(Vec2), {{2, AttributeType::Float, 0}}}};

    void Run(Pass pass, const View& view) {
        for (const Hook& hook : hooks) {
            if (hook.pass == pass) hook.draw(view);
        }
    }

    void BeginScene() {
        const int samples = screen.quality == GraphicsQuality::Low ? 1 : antialiasSamples;
        scene.Begin(WorldPixels(screen), {.hasDepth = true, .samples = samples});
    }

    void BindOutput() {
        if (layerDrawn) return layerDrawn->Bind();
        windowCorner ? BindWindow({*windowCorner, *windowCorner + screen.size}) : picture.Begin(screen.size);
    }

    void Copy(const Texture& source, const DrawState& state, float opacity) {
        if (!wholeTarget.IsReady()) {
            constexpr std::array<Vec2, 3> corners{{{-1, -1}, {-1, 3}, {3, -1}}};
            wholeTarget.Upload(std::as_bytes(std::span(corners)), std::array{0u, 1u, 2u});
        }
        gpu.Apply(state);
        copyShader.Use();
        copyShader.Set("source", source);
        copyShader.Set("opacity", opacity);
        wholeTarget.Draw();
    }

    const Texture& DrawWorld(const View& view, Color background) {
        world.Prepare(view, screen.quality);
        BeginScene();
        RenderTarget::Clear(background);
        world.DrawSolids();
        Run(Pass::Transparent, view);
        world.DrawFollowedOverEffects();
        Run(Pass::FollowedsOwn, view);
        world.DrawGhosts();
        return scene.Resolve();
    }

    /// Gives their bounds.
    Bounds CollectPreviews(const Node& root) {
        Bounds bounds;
        previews.Clear();
        for (const ModelRenderer* renderer : Roster<ModelRenderer>::All()) {
            Rig* rig = renderer->GetRig();
            if (!rig || !rig->GetModel() || !renderer->node().IsWithin(root)) continue;
            previews.Add(*rig->GetModel(), renderer->node().DrawMatrix(), rig->JointMatrices(), renderer->material);
            bounds.Include(renderer->WorldBounds());
        }
        return bounds;
    }

    /// Lays what `draw` draws on its own over the output, within `area` of the screen. The world has been copied out
    /// by now, so its target lends depth and antialiasing.
    void DrawAlone(Rect area, float opacity, const std::function<void()>& draw) {
        constexpr float filterReach = 2;
        const Vec2 scale = Vec2(WorldPixels(screen)) / screen.size;
        const Rect sceneArea{area.min * scale - filterReach, area.max * scale + filterReach};
        BeginScene();
        RenderTarget::Clear(colors::clear, sceneArea);
        draw();
        const Texture& drawn = scene.Resolve(sceneArea);
        BindOutput();
        Copy(drawn, {.blend = Blend::Premultiplied, .scissor = area}, opacity);
    }

    void DrawPreviews(const View& view, Rect area, float opacity) {
        const Stage stage = Stage::ForPreview(view);
        previews.Upload();
        DrawAlone(area, opacity, [&] {
            previews.DrawSolids(stage);
            previews.DrawGhosts(stage);
        });
    }

    /// Over the world, as it is lit there: faint over what stands in front of them, and unchanged elsewhere.
    void DrawInSight(const View& view) {
        const Bounds& bounds = world.InSightBounds();
        if (bounds.IsEmpty()) return;
        const Rect area = ScreenArea(bounds, view, screen.size);
        if (!area.IsEmpty()) DrawAlone(area, inSightOpacity, [this] { world.DrawInSight(); });
    }

    void DrawFrame() {
        gpu.stats = {};
        Service<SpriteAtlas>().Load();
        const Camera* camera = Camera::Main();
        const std::optional<View> view = camera ? std::optional(camera->GetView()) : std::nullopt;
        const Texture* drawn = view ? &DrawWorld(*view, camera->background) : nullptr;
        BindOutput();
        RenderTarget::Clear(barColor);
        if (drawn) {
            Copy(*drawn, {}, 1);
            DrawInSight(*view);
        }
        Run(Pass::Screen, View::OfPixels(screen.size));
        for (SpareTarget* spare : {&layer, &kept}) spare->EndFrame();
    }
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

void Renderer::On(Pass pass, std::function<void(const View&)> draw, int order) {
    const auto place = std::ranges::upper_bound(parts->hooks, order, {}, &Parts::Hook::order);
    parts->hooks.insert(place, {pass, order, std::move(draw)});
}

void Renderer::Draw(Vec2 corner) {
    parts->windowCorner = corner;
    parts->DrawFrame();
}

Picture Renderer::DrawPicture() {
    parts->windowCorner.reset();
    parts->DrawFrame();
    return parts->picture.Read();
}

DrawStats Renderer::Stats() const {
    return parts->gpu.stats;
}

void Renderer::DrawModels(const Node& root, const View& view, std::optional<Rect> clip, float opacity) {
    const Bounds bounds = parts->CollectPreviews(root);
    if (bounds.IsEmpty()) return;
    Rect area = ScreenArea(bounds, view, parts->screen.size);
    if (clip) area = area.Intersection(*clip);
    if (!area.IsEmpty()) parts->DrawPreviews(view, area, opacity);
}

void Renderer::DrawInset(View view, const Rect& frame, std::optional<Rect> clip, float opacity) {
    const Rect area = clip ? frame.Intersection(*clip) : frame;
    if (area.IsEmpty()) return;
    const Vec2 screenSize = parts->screen.size;
    const Vec2 middle = frame.Center() / screenSize * 2.0f - 1.0f;
    const float zoom = frame.Size().y / screenSize.y;
    view.viewProjection = Compose(Vec3(middle, 0), Quat(), Vec3(zoom, zoom, 1)) * view.viewProjection;
    const Texture& drawn = parts->DrawWorld(view, barColor);
    parts->BindOutput();
    parts->Copy(drawn, {.blend = Blend::Premultiplied, .scissor = area}, opacity);
}

void Renderer::DrawLayer(const std::function<void()>& draw, float opacity) {
    RenderTarget& layer = parts->layer.Use();
    layer.Begin(parts->screen.size);
    RenderTarget::Clear(colors::clear);
    parts->layerDrawn = &layer;
    draw();
    parts->layerDrawn = nullptr;
    const Texture& drawn = layer.Resolve();
    parts->BindOutput();
    parts->Copy(drawn, {.blend = Blend::Premultiplied}, opacity);
}

void Renderer::KeepScreen() {
    RenderTarget& kept = parts->kept.Use();
    kept.Begin(parts->screen.size);
    parts->BindOutput();
    kept.CopyFromRead(PixelSize(parts->windowCorner.value_or(Vec2(0))));
    parts->BindOutput();
}

void Renderer::DrawKept(float opacity) {
    RenderTarget* kept = parts->kept.UseIfMade();
    if (!kept) return;
    parts->Copy(kept->Resolve(), {.blend = Blend::Premultiplied}, opacity);
}
