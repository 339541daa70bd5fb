#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/PoolController.h"
#include "game/run/CameraManager.h"
#include "game/run/FloatingText.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/QualityGlow.h"

namespace {

constexpr float floatTextLifeSeconds = 0.8f;
constexpr float usualAttackRange = 9;
/// Room for a headline of size 7 beside one of size 6 at the usual attack range, measured up the screen.
constexpr float lineHeight = 1.9f;
/// Over the player's bar, room for its number and for a text that pops in at twice its size.
constexpr float overPlayerBar = 0.6f;

constexpr float lootTextSeconds = 1.5f;
constexpr float lootFontSize = 5;
constexpr Vec3 lootTextOffset{0.5f, 0, 0};
constexpr float criticalLootGrowth = 1.25f;

Vec3 Jitter() {
    const float x = CosmeticRng().Range(-0.2f, 0.25f);
    return {x, CosmeticRng().Range(0.0f, 0.3f), 0};
}

/// A longer attack range pulls the camera back, so texts and their lines grow with it.
float TextGrowth() {
    const GameplayManager& run = Gameplay();
    return std::max(usualAttackRange, run.player ? run.player->actor->GetAttackRange() : 0) / usualAttackRange;
}

/// News at the player often comes together, and each piece needs a line of its own to be read. The lines stack
/// upwards, away from the soldier. A line is raised straight up within its text: so it keeps its place as the soldier,
/// who carries the news, turns, and the pop, which scales a text from its foot, spreads the lines rather than
/// crowding them.
void MoveToFreeLine(FloatingText& text) {
    const auto shown = Gameplay().world->FindAllInChildren<FloatingText>();
    int line = 0;
    while (std::ranges::any_of(shown, [&](const Ref<FloatingText>& other) { return other->line == line; })) ++line;
    const float spacing = lineHeight * TextGrowth();
    // Raised so high, it stands that much higher on the screen.
    const float upOnScreen = RootManager::cameraManager->mainCam->node().Up().y;
    text.StandOnLine(line, spacing * static_cast<float>(line) / upOnScreen);
}

/// A text about the soldier starts over his bar, as one about an enemy does, so that it never hides him or his gun.
Vec3 OverPlayer(Vec3 pos) {
    const GameplayManager& run = Gameplay();
    if (!run.player) return pos;
    const float overBar = run.player->node().Position().y + GameplayManager::PLAYER_BAR_HEIGHT + overPlayerBar;
    return {pos.x, std::max(pos.y, overBar), pos.z};
}

}  // namespace

/// A text that the soldier carries starts over his bar. Unless it is scattered, it takes a line of its own there: news
/// comes together with what it tells of, such as a revive and its healing.
void GameplayManager::FloatText(Vec3 pos, std::string_view text, const FloatTextStyle& style) {
    const bool isCarried = player && style.attachToParent && style.attachToParent->IsWithin(player->node());
    if (isCarried) pos = OverPlayer(pos);
    Node& object = poolController->Get("FloatText", style.isRandomOffset ? pos + Jitter() : pos);
    auto& floating = object.Get<FloatingText>();
    floating.Show(text, TextGrowth() * style.fontSize, style.duration);
    if (style.color) floating.TintTo(*style.color, style.duration / 4);
    if (style.attachToParent) object.SetParent(style.attachToParent);
    CallAfter(object, [this, &object] { poolController->JunkObject("FloatText", object); }, floatTextLifeSeconds,
              {.tag = PoolController::JunkTag(object)});
    // Scattered texts are those of pickups, which come by the dozen and would fill the screen with lines.
    if (isCarried && !style.isRandomOffset) MoveToFreeLine(floating);
}

void GameplayManager::FloatTextOnPlayer(std::string_view text, FloatTextStyle style) {
    if (!player) return;
    style.attachToParent = &player->node();
    FloatText(player->node().Position(), text, style);
}

void GameplayManager::LootText(std::string_view itemName, Sprite icon, Vec3 pos, bool isRandomOffset,
                               ItemQuality quality) {
    const Color color = QualityGlow::Of(quality).labelColor;
    // Found items are announced at the player.
    const Vec3 start = OverPlayer(pos + lootTextOffset);
    Node& object = poolController->Get("LootText", start + (isRandomOffset ? Jitter() : Vec3(0)));
    auto& floating = object.Get<FloatingText>();
    floating.Show(fmt::format("+1   {} {}", EnumName(quality), itemName), lootFontSize, lootTextSeconds,
                  [this, &object] { poolController->JunkObject("LootText", object); });
    MoveToFreeLine(floating);
    floating.SetIcon(icon);
    if (quality != ItemQuality::Common) floating.TintTo(color, lootTextSeconds / 4);
    if (quality >= ItemQuality::Legendary) {
        RootManager::cameraManager->CameraShake(3, 0.3f, 3, true);
        floating.GrowBy(criticalLootGrowth, lootTextSeconds / 4);
    }
}
