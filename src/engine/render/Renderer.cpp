#include "engine/render/Renderer.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/scene/Engine.h"

namespace {

constexpr Color barColor = Color::Hex(0x131129);
constexpr int antialiasSamples = 4;

PixelSize WorldPixels(const Screen& screen) {
    const int limit = screen.renderWidth * (screen.quality == GraphicsQuality::High ? 2 : 1);
    const float width = limit > 0 ? std::min<float>(limit, screen.size.x) : screen.size.x;
    return glm::max(PixelSize(width, width * screen.size.y / screen.size.x), 1);
}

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

    RenderTarget scene;
    RenderTarget picture;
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

    const Texture& DrawWorld(const Camera& camera) {
        const View view = camera.GetView();
        BeginScene();
        RenderTarget::Clear(camera.background);
        Run(Pass::Ground, view);
        Run(Pass::Transparent, view);
        return scene.Resolve();
    }

    void DrawFrame() {
        gpu.stats = {};
        const Camera* camera = Camera::Main();
        const Texture* world = camera ? &DrawWorld(*camera) : nullptr;
        BindOutput();
        RenderTarget::Clear(barColor);
        if (world) Copy(*world, {}, 1);
        Run(Pass::Screen, View::OfPixels(screen.size));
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

void Renderer::DrawModels(const Node&, const View&, std::optional<Rect>, float) {
    // TODO: draw the models.
}
