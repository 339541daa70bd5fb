/*
 * Shows models as contact sheets: a portrait of each, strips of frames from its clips, and larger
 * views for a close-up. A `Shot` says which model is seen, from which side and at what point of
 * which clip; it is wrapped into a cell whose build function poses the model only when the studio
 * sets up that sheet. The shots point to models and clips that they do not own.
 */
#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "gallery/Sections.h"

namespace {

constexpr int framesPerClip = 8;
constexpr float portraitHeading = 150;

/// One model in one pose.
struct Shot {
    const Model* model;
    float heading = portraitHeading;
    const Clip* clip = nullptr;
    float share = 0;
    std::string held;
};

/// The last layer whose rules lead to the clip: a hold is then shown over a standing body.
int LayerOf(const ClipSet& set, const Clip& clip) {
    int layer = static_cast<int>(set.layers.size()) - 1;
    while (layer > 0 && !std::ranges::count(set.layers[layer].rules, &clip, &ClipSet::Rule::to)) --layer;
    // Layer 0 is also the answer for a clip that no rule leads to.
    return layer;
}

void Build(Node& stand, const Shot& shot) {
    const Bounds& bounds = shot.model->mesh.bounds;
    // Fits the larger of the height and 85% of the diagonal over the ground, so that a long, low
    // model counts by its length. One 3 wide, 2 high and 4 deep has a diagonal of 5, so 4.25
    // counts and the scale is 3.4 / 4.25 = 0.8.
    const float scale = Studio::subjectSize / std::max(bounds.Size().y, Length(Flat(bounds.Size())) * 0.85f);
    stand.SetLocalScale(scale);
    stand.SetLocalEuler({0, shot.heading, 0});
    // A figure stays on its own origin, so that a clip that sinks into the ground or floats is seen to.
    const bool isFigure = !shot.model->clips.empty();
    // Anything else is centered over the stand with its lowest point 0.01 above the floor, where a
    // flat underside would otherwise coincide with it.
    Node& node = stand.AddChild("Model", isFigure ? Vec3(0) : -WithY(bounds.Center(), bounds.min.y - 0.01f));
    Rig& rig = *AddModel(node, *shot.model).GetRig();
    if (shot.clip) {
        const ClipSet& set = *ClipSets().Find(shot.model->clips);
        node.Add<Animator>().Play(shot.clip->name, shot.share, LayerOf(set, *shot.clip));
    }
    if (!shot.held.empty() && shot.model->FindSocket("gripR")) AddModel(rig.Follow("gripR"), shot.held);
}

Cell CellOf(std::string label, const Shot& shot) {
    return {.label = std::move(label), .build = [shot](Node& stand) { Build(stand, shot); }};
}

/// Those that have tracks of their own.
std::vector<const Clip*> ClipsOf(const Model& model) {
    std::vector<const Clip*> clips;
    const ClipSet* set = model.clips.empty() ? nullptr : ClipSets().Find(model.clips);
    if (!set) return clips;
    for (const auto& clip : set->clips) {
        if (!clip->tracks.empty()) clips.push_back(clip.get());
    }
    return clips;
}

Shot PortraitOf(const Model& model) {
    const std::vector<const Clip*> clips = ClipsOf(model);
    const Vec3 size = model.mesh.bounds.Size();
    constexpr float sideHeading = 110;
    // A model 2 wide and 4 deep passes 1.5 * 2 = 3, so it is turned to show its long side.
    return {&model, size.z > 1.5f * size.x ? sideHeading : portraitHeading, clips.empty() ? nullptr : clips[0]};
}

std::string Title(const Model& model) {
    return fmt::format("{} ({})", model.name, model.mesh.TriangleCount());
}

void AddStrip(std::vector<Cell>& cells, Shot shot, const Clip& clip) {
    shot.clip = &clip;
    for (int frame = 0; frame < framesPerClip; ++frame) {
        // A loop's end looks like its start, so its last frame is at 7/8; other clips are divided
        // by 7 to end on their final pose. In a loop of 2 s, frame 3 has the share 0.375 and the
        // label 0.75.
        shot.share = static_cast<float>(frame) / (clip.loops ? framesPerClip : framesPerClip - 1);
        cells.push_back(CellOf(frame == 0 ? clip.name : fmt::format("{:.2f}", shot.share * clip.length), shot));
    }
}

/// One frame of each clip, for a model that shares its clips with one that has been shown in full.
void AddSamples(std::vector<Cell>& cells, const Model& model) {
    for (const Clip* clip : ClipsOf(model)) {
        cells.push_back(CellOf(model.name + " " + clip->name, {.model = &model, .clip = clip, .share = 0.5f}));
    }
}

void DrawSides(Studio& studio, const Shot& shot) {
    constexpr std::array headings{portraitHeading, 180.0f, 90.0f, 330.0f};
    std::vector<Cell> cells;
    for (const float heading : headings) {
        Shot turned = shot;
        turned.heading = heading;
        cells.push_back(CellOf(Title(*shot.model), turned));
    }
    SheetLayout layout{.columns = headings.size(), .cellPixels = 480};
    studio.WriteSheets("models-" + shot.model->name + "-sides", layout, cells);
    layout.pitch = gamePitch;
    studio.WriteSheets("models-" + shot.model->name + "-above", layout, cells);
}

}  // namespace

void DrawModels(Studio& studio) {
    std::vector<Cell> portraits, samples;
    std::set<std::string> shownClipSets;
    for (const std::string& name : Models().Names()) {
        const Model* model = Models().Find(name);
        if (!model) continue;
        portraits.push_back(CellOf(Title(*model), PortraitOf(*model)));
        // The first model met with a clip set gets the full strips, and later ones a single frame
        // per clip. Models without clips share the empty name and add nothing to either.
        if (!shownClipSets.insert(model->clips).second) {
            AddSamples(samples, *model);
            continue;
        }
        std::vector<Cell> strips;
        for (const Clip* clip : ClipsOf(*model)) AddStrip(strips, {model, CloseUp().heading}, *clip);
        studio.WriteSheets("models-" + name + "-clips", {}, strips);
    }
    studio.WriteSheets("models", {}, portraits);
    studio.WriteSheets("models-poses", {}, samples);
}

void DrawCloseUp(Studio& studio, const CloseUp& closeUp) {
    for (const std::string& name : closeUp.models) {
        const Model* model = Models().Find(name);
        if (!model) continue;
        std::vector<const Clip*> clips = ClipsOf(*model);
        if (!closeUp.clips.empty()) {
            std::erase_if(clips, [&](const Clip* clip) { return !std::ranges::count(closeUp.clips, clip->name); });
            // A clip asked for but not found leaves the list shorter, which counts as a failure of
            // the program though the rest is still drawn.
            if (clips.size() < closeUp.clips.size()) Log::Error("{} lacks one of these clips", name);
        }
        Shot shot{model, closeUp.heading, clips.empty() ? nullptr : clips[0], 0, closeUp.held};
        DrawSides(studio, shot);
        std::vector<Cell> strips;
        for (const Clip* clip : clips) AddStrip(strips, shot, *clip);
        studio.WriteSheets("models-" + name + "-clips", {}, strips);
    }
}
