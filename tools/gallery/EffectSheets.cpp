#include "engine/particles/ParticleEffect.h"
#include "engine/ui/graphics/UiParticles.h"
#include "gallery/Sections.h"

namespace {

constexpr int framesInStrip = 8;
constexpr float frameSeconds = 1.0f / 60;
/// How much of an endless effect is shown.
constexpr float loopSeconds = 2;
/// Draws a cell's worth of the world about 8 meters across.
constexpr float worldScale = 0.6f;
constexpr float canvasUnitsAcross = 300;
constexpr float wakeSpeed = 6;

/// The frames lie closer at the start, where most happens.
int FramesUntil(const Effect& effect, int frame) {
    const float share = static_cast<float>(frame) / framesInStrip;
    const float seconds = effect.loops ? loopSeconds : effect.totalSeconds;
    return std::max(frame + 1, RoundToInt(seconds * std::pow(share, 1.5f) / frameSeconds));
}

/// Every cell of a strip gets the same particles. `step` is told how many seconds are left before each frame.
void PlayFor(ParticleEffect& effect, int frames, const std::function<void(float)>& step = {}) {
    CosmeticRng() = Random();
    for (int left = frames - 1; left >= 0; --left) {
        if (step) step(static_cast<float>(left) * frameSeconds);
        effect.Skip(frameSeconds);
    }
}

void BuildInWorld(Node& stand, const std::string& name, const Effect& definition, int frames) {
    stand.SetLocalScale(worldScale);
    const Vec3 place{0, 0, 2.2f};
    Node& node = stand.AddChild(name, place);
    node.SetLocalEuler({0, 90, 0});
    // What leaves a wake flies in from the left.
    const bool flies = definition.loops && definition.leavesWake;
    PlayFor(node.Add<ParticleEffect>(name), frames, [&](float secondsLeft) {
        if (flies) node.SetLocalPosition(place + Vec3(1.5f - wakeSpeed * secondsLeft, 0, 0));
    });
}

void DrawOnCanvas(QuadBatch& batch, const Rect& area, const std::string& name, int frames) {
    Node& node = CreateNode(name);
    PlayFor(UiParticles::AddTo(node, name), frames);
    batch.SetMatrix(Compose({area.Center(), 0}, {}, Vec3(area.Size().x / canvasUnitsAcross)));
    node.Get<UiParticles>().Draw(batch, {});
    batch.SetMatrix(Mat4(1));
    Destroy(node);
}

Cell FrameCell(const std::string& name, const Effect& effect, int frame) {
    const int frames = FramesUntil(effect, frame);
    Cell cell{.label = frame == 0 ? name : fmt::format("{:.2f} s", static_cast<float>(frames) * frameSeconds)};
    if (effect.isForInterface) {
        cell.draw = [=](QuadBatch& batch, const Rect& area) { DrawOnCanvas(batch, area, name, frames); };
    } else {
        cell.build = [=, &effect](Node& stand) { BuildInWorld(stand, name, effect, frames); };
    }
    return cell;
}

}  // namespace

void DrawChosenEffects(Studio& studio, const std::vector<std::string>& names) {
    std::vector<Cell> cells;
    for (const std::string& name : names) {
        const Effect* effect = Effect::Library().Find(name);
        for (int frame = 0; effect && frame < framesInStrip; ++frame) cells.push_back(FrameCell(name, *effect, frame));
    }
    studio.WriteSheets("effects", {.columns = framesInStrip, .pitch = gamePitch}, cells);
}

void DrawEffects(Studio& studio) {
    DrawChosenEffects(studio, Effect::Library().Names());
}
