/*
 * Turns a chapter's island definition into a small, tilted 3D picture inside the UI. When the
 * template is built it looks up the island, lays the tinted ground, stands props on fixed spots
 * and then goes over all the renderers at once to set their outline and, for a locked chapter, the
 * gray look. An unlocked picture also bobs up and down.
 */
#include "content/menus/map/ChapterPicture.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/island/Island.h"
#include "engine/scene/Engine.h"
#include "engine/tween/LoopingTween.h"
#include "engine/ui/graphics/ModelView.h"
#include "game/ui/widgets/TweenAttacher.h"

namespace {

// Scales the whole stage: a prop held to a room of 4.8 is at most 4.8 * 19, or about 91 units,
// along its longest side.
constexpr float unitsPerMeter = 19;
constexpr float tilt = 30;
constexpr float outlineWidth = 0.8f;
constexpr Color lockedTint = Color::Hex(0x6F80B8);
/// Nearer to the edge stand piers and the like, which need their shore.
constexpr float leastInland = 1;

struct Spot {
    Vec2 position;
    /// A prop is shrunk to this height and width.
    float room = 0;
};
/// From the back, where the tall props go, to the front.
constexpr std::array<Spot, 8> spots{{{{-1.6f, 2.9f}, 4.8f},
                                     {{1.7f, 3}, 4.3f},
                                     {{-3.8f, 0.9f}, 4},
                                     {{3.9f, 0.9f}, 3.8f},
                                     {{-2.3f, -0.8f}, 2.6f},
                                     {{2.4f, -1.3f}, 2},
                                     {{-3.2f, -2.6f}, 1.6f},
                                     {{1.6f, -3.2f}, 1.3f}}};

/// One for each spot: every kind that the island has, the commonest first and again if need be, then sorted by height.
std::vector<const Model*> TypicalProps(const IslandDefinition& island) {
    struct Tally {
        const Model* model;
        int count = 0;
    };
    std::vector<Tally> tallies;
    for (const IslandDefinition::Prop& prop : island.props) {
        const Model* model = Models().Find(prop.model);
        if (!model || island.Inland(ToGround(prop.position)) < leastInland) continue;
        // A model met for the first time gets a tally of 0, which the increment at the end of the
        // line makes 1.
        const auto known = std::ranges::find(tallies, model, &Tally::model);
        (known == tallies.end() ? tallies.emplace_back(model) : *known).count++;
    }
    // With no kinds at all, the remainder below would divide by zero.
    if (tallies.empty()) return {};
    std::ranges::sort(tallies, std::greater(), &Tally::count);

    std::vector<const Model*> props;
    props.reserve(spots.size());
    // Three kinds fill the eight spots as 0, 1, 2, 0, 1, 2, 0, 1, so if any kind is repeated more
    // often, it is a commoner one.
    for (std::size_t i = 0; i < spots.size(); ++i) props.push_back(tallies[i % tallies.size()].model);
    // Tallest first, in step with `spots`, which begins at the back with the largest room.
    std::ranges::sort(props, std::greater(), [](const Model* model) { return model->mesh.bounds.max.y; });
    return props;
}

// The shapes are the same for every chapter, and the tints alone carry the colours of the island.
void AddGround(Node& stage, const IslandDefinition::Palette& palette) {
    const std::array<std::pair<std::string_view, Color>, 8> layers{{{"MapShallows", palette.water[0]},
                                                                    {"MapFoam", palette.foam},
                                                                    {"MapBeach", palette.sand},
                                                                    {"MapCliff", palette.cliff},
                                                                    {"MapLand", palette.ground[0]},
                                                                    {"MapLightBlobs", palette.ground[1]},
                                                                    {"MapDarkBlobs", palette.ground[2]},
                                                                    {"MapPath", palette.path}}};
    for (const auto& [model, color] : layers) AddModel(stage.AddChild("Ground"), model).material.tint = color;
}

void AddProps(Node& stage, const IslandDefinition& island) {
    const std::vector<const Model*> props = TypicalProps(island);
    for (std::size_t i = 0; i < props.size(); ++i) {
        const Vec3 size = props[i]->mesh.bounds.Size();
        Node& prop = stage.AddChild("Prop", FromGround(spots[i].position));
        // Props are shrunk but never enlarged: one of 6 along its longest side in a room of 4.8
        // gets 4.8 / 6 = 0.8, while one of 3 keeps a scale of 1.
        prop.SetLocalScale(std::min(1.0f, spots[i].room / std::max({size.x, size.y, size.z})));
        // Angles of 160, 180 and 200 by turns. Sorting has put props of one kind next to each
        // other, so this keeps such neighbours from looking alike.
        prop.SetLocalEuler({0, 160 + 20.0f * static_cast<float>(i % 3), 0});
        AddModel(prop, *props[i]);
    }
}

// The move is relative, so it starts from wherever the stage stands. The random duration keeps
// pictures shown together from bobbing in step.
Tween Bob(Node& node) {
    return tween::LocalMove(node, tween::Axis::Y, 5, CosmeticRng().Range(1.4f, 2.0f))
        .Relative()
        .Eased(Ease::InOutSine)
        .Loops(tween::endless, Loop::Yoyo);
}

void BuildPicture(Node& root, const IslandDefinition& island, bool isLocked) {
    UiRect::Of(root).SetPlace(at::Fill());
    root.SetLayer(Layer::UI);
    root.Add<ModelView>();
    Node& stage = root.AddChild("Stage", {0, -8, 0});
    stage.SetLocalScale(unitsPerMeter);
    stage.SetLocalEuler({-tilt, 0, 0});
    AddGround(stage, island.palette);
    AddProps(stage, island);
    // Must follow the ground and the props, as it reaches only renderers that exist by now.
    // Inactive ones are included, so the look doesn't depend on whether a part is switched on.
    for (const Ref<ModelRenderer>& part : stage.FindAllInChildren<ModelRenderer>(Search::IncludeInactive)) {
        part->material.outlineWidth = outlineWidth;
        if (!isLocked) continue;
        part->material.grayscale = 0.55f;
        part->material.flash = lockedTint.WithAlpha(0.45f);
    }
    if (isLocked) return;
    stage.Add<LoopingTween>(Bob);
    stage.Add<TweenAttacher>();
}

}  // namespace

Template ChapterPicture(int chapter, bool isLocked) {
    return Template("ChapterPicture", [=](Node& root) {
        const std::string name = fmt::format("Chapter{}", chapter);
        // A chapter without an island of its own borrows the first one's. If that is not found
        // either, the picture stays empty.
        const IslandDefinition* island = Islands().Find(Islands().Has(name) ? name : "Chapter1");
        if (island) BuildPicture(root, *island, isLocked);
    });
}
