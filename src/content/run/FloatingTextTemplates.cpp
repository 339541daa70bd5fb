#include "content/run/FloatingTextTemplates.h"

#include "game/run/FloatingText.h"
#include "game/run/PrefabData.h"

namespace {

/// The usual font size of 5 is then as large as a button's caption.
constexpr float unitsPerPoint = 5.4f;
constexpr int aboveBars = 10;

void BuildFloatText(Node& root) {
    auto& text = root.Add<FloatingText>();
    text.unitsPerPoint = unitsPerPoint;
    text.label = root.Add<WorldText>();
    text.label->order = aboveBars;
}

void BuildLootText(Node& root) {
    BuildFloatText(root);
    auto& icon = root.AddChild("Icon", {0, 2.2f, 0}).Add<SpriteRenderer>();
    icon.size = Vec2(2);
    icon.facesCamera = true;
    icon.depth = WorldDepth::OnTop;
    icon.order = aboveBars;
    root.Get<FloatingText>().icon = icon;
}

}  // namespace

void AddFloatingTextTemplates(PrefabData& data) {
    data.Prefabs.emplace_back("FloatText", BuildFloatText);
    data.Prefabs.emplace_back("LootText", BuildLootText);
}
