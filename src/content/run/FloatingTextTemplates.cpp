#include "content/run/FloatingTextTemplates.h"

#include "game/run/FloatingText.h"
#include "game/run/PrefabData.h"

namespace {

/// The usual font size of 5 is then as large as a button's caption.
constexpr float unitsPerPoint = 5.4f;
constexpr int aboveBars = 10;
/// Damage is reported just over an actor's bar, and news over the player's. The text rests this high over that point,
/// so that it never covers the bar, however large its font.
constexpr float clearOfBar = 0.6f;
/// The found item's picture, in meters.
constexpr float iconSize = 1.6f;
/// A pooled text shows numbers, news and found items in turn, and keeps room for the longest: its markup, such as a
/// pickup's sprite tag, and the name of a found item.
constexpr std::size_t roomForText = 64;
constexpr std::size_t roomForLines = 2;

FloatingText& AddText(Node& root, float height) {
    auto& text = root.Add<FloatingText>();
    text.unitsPerPoint = unitsPerPoint;
    text.restHeight = height;
    text.label = root.AddChild("Label", {0, height, 0}).Add<WorldText>();
    text.label->order = aboveBars;
    text.label->restsOnNode = true;
    // Damage is often dealt at the screen's edge.
    text.label->staysOnScreen = true;
    text.label->popsWith = &root;
    text.label->Reserve(roomForText, roomForLines);
    return text;
}

void BuildFloatText(Node& root) {
    AddText(root, clearOfBar);
}

void BuildLootText(Node& root) {
    AddText(root, clearOfBar).label->leadSize = iconSize;
}

}  // namespace

void AddFloatingTextTemplates(PrefabData& data) {
    data.Prefabs.emplace_back("FloatText", BuildFloatText);
    data.Prefabs.emplace_back("LootText", BuildLootText);
}
