#include <array>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/combat/widgets/AmmoDisplayController.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/PoolController.h"
#include "game/enemies/Enemy.h"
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

/// How far apart two numbers in the world must stay not to be read as one, as shares of a line's height: beside each
/// other, and one over the other.
constexpr Vec2 apart{0.45f, 0.12f};
/// A number that would touch another tries this many lines over its own.
constexpr int linesUp = 4;
/// Where it tries them, in numbers' widths to the right of its place: over the place first.
constexpr std::array sides{0, -1, 1};
/// As many texts as are compared with a new one; a crowd hardly shows more at once near one place.
constexpr std::size_t comparedTexts = 48;
/// Texts whose places lie farther apart, in meters, cannot touch on any of their lines.
constexpr float reach = 6;

constexpr float lootTextSeconds = 1.5f;
constexpr float lootFontSize = 5;
constexpr Vec3 lootTextOffset{0.5f, 0, 0};
constexpr float criticalLootGrowth = 1.25f;
constexpr std::size_t lootTextRoom = 64;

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
    std::vector<Ref<FloatingText>>& onLines = Gameplay().textsOnLines;
    // A text that has gone back to the pool, or come out of it again, holds its line no more.
    std::erase_if(onLines, [&text](const Ref<FloatingText>& other) {
        return !other || !other->IsLive() || !other->line || other.Get() == &text;
    });
    int line = 0;
    while (std::ranges::any_of(onLines, [&](const Ref<FloatingText>& other) { return other->line == line; })) ++line;
    const float spacing = lineHeight * TextGrowth();
    // Raised so high, it stands that much higher on the screen.
    const float upOnScreen = RootManager::cameraManager->mainCam->node().Up().y;
    text.StandOnLine(line, spacing * static_cast<float>(line) / upOnScreen);
    onLines.emplace_back(text);
}

/// A text about the soldier starts over his bar, as one about an enemy does, so that it never hides him or his gun.
Vec3 OverPlayer(Vec3 pos) {
    const GameplayManager& run = Gameplay();
    if (!run.player) return pos;
    const float overBar = run.player->node().Position().y + GameplayManager::PLAYER_BAR_HEIGHT + overPlayerBar;
    return {pos.x, std::max(pos.y, overBar), pos.z};
}

/// What a new number at an enemy must keep clear of: the numbers still shown in the world and the soldier's own.
struct Shown {
    std::array<Rect, comparedTexts> rects;
    std::size_t count = 0;

    void Add(const Rect& rect) {
        if (count < rects.size()) rects[count++] = rect;
    }
    /// How much of the others it covers, in square pixels.
    float Overlap(const Rect& rect) const {
        float area = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Rect both = rects[i].Intersection(rect);
            if (!both.IsEmpty()) area += both.Size().x * both.Size().y;
        }
        return area;
    }
};

/// The boss of the wave or of the level, as the screen shows it: its blows are what the player must see, so the
/// numbers of the crowd about it do not lie over it. Its own numbers and the soldier's do not keep off it: they belong
/// where they are shown.
std::optional<Rect> WaveBossOnScreen(const View& view, const Node* about) {
    const GameplayManager& run = Gameplay();
    if (about && run.player && about->IsWithin(run.player->node())) return {};
    const auto boss = std::ranges::find_if(run.enemies, [](const Ref<CharActor>& actor) {
        return actor && !actor->isDead() && actor->enemy && actor->enemy->IsLeadingBoss();
    });
    if (boss == run.enemies.end() || (*boss)->renderer.empty() || !(*boss)->renderer.front()) return {};
    if (about && about->IsWithin((*boss)->node())) return {};
    const Bounds box = (*boss)->renderer.front()->WorldBounds();
    if (box.IsEmpty()) return {};
    Rect seen{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip =
            view.viewProjection * Vec4(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                       corner & 4 ? box.max.z : box.min.z, 1);
        if (!(clip.w > 0)) return {};
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * 0.5f * Service<Screen>().size;
        seen.min = glm::min(seen.min, pixel);
        seen.max = glm::max(seen.max, pixel);
    }
    return seen;
}

/// A number is kept apart from the others twice: at its resting size, from where they will stand while seen, and at the
/// size it pops in at, from them as they are drawn now. Two that pop in together are twice as wide then, and their own
/// places, which lie apart at rest, would let them run into one.
struct Besides {
    Shown resting;
    Shown drawn;
};

/// Where a text is drawn at present, `resting` at its rest: the pop scales it from its foot.
Rect DrawnRect(const FloatingText& text, const Rect& resting, const Camera& camera) {
    const Vec2 foot = camera.WorldToScreen(text.node().Position());
    const float scale = text.node().LocalScale().y;
    return {foot + (resting.min - foot) * scale, foot + (resting.max - foot) * scale};
}

/// Each number near the new one, as high as it will rise while it is seen, at `perMeter` pixels up the screen to a
/// meter, and as it is drawn now.
Besides ShownBesides(FloatingText& text, const Camera& camera, float perMeter, const Node* about) {
    const View view = camera.GetView();
    GameplayManager& run = Gameplay();
    // A pooled text may come back before a newer one has dropped it from the list: it must not meet itself there.
    std::erase_if(run.textsShown, [&text](const Ref<FloatingText>& other) {
        return !other || !other->IsShowing() || !other->IsLive() || other.Get() == &text;
    });
    const Vec3 place = text.node().Position();
    Besides besides;
    Shown& shown = besides.resting;
    for (const Ref<FloatingText>& other : run.textsShown) {
        if (Distance(other->node().Position(), place) > reach) continue;
        Rect rect = other->RestingRect(view);
        // Once popped in, it is drawn where it rests.
        if (other->IsPoppingIn()) besides.drawn.Add(DrawnRect(*other, rect, camera));
        rect.max.y += other->RiseLeftWhileShown() * perMeter;
        shown.Add(rect);
    }
    run.textsShown.emplace_back(text);
    if (const std::optional<Rect> boss = WaveBossOnScreen(view, about)) shown.Add(*boss);
    if (!run.player) return besides;
    // The soldier's hit points and ammunition.
    const auto addOwn = [&](const Ref<WorldText>& own) {
        if (own && own->IsLive() && Distance(own->node().Position(), place) <= reach)
            shown.Add(ScreenMapping(view.viewProjection, own->ShownPose(view)).ToScreen(own->Extent()));
    };
    if (run.player->actor->hpBarController) addOwn(run.player->actor->hpBarController->hpText);
    if (run.player->ammoDisplay) addOwn(run.player->ammoDisplay->ammo);
    return besides;
}

/// Numbers at the enemies of a crowd come many at a time, and two side by side read as one: "19" beside "9" as "199".
/// A number that would touch one still shown stands on the first line above its place that is clear, so that it keeps
/// its place across the screen and stays over its enemy. Where each of those lines is taken, as when one unit is hit
/// many times a second, it tries them again a number's width to either side; where none is clear, it takes the line
/// where it covers the least of the others.
void KeepApart(FloatingText& text, const Node* about) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const View view = camera->GetView();
    const Rect own = text.RestingRect(view);
    const float line = own.Size().y;
    const Vec2 margin = apart * line;
    // Pixels up and across the screen for each meter that the label is moved.
    const Vec3 anchor = text.label->node().Position();
    const Vec3 seen = camera->WorldToScreen(anchor);
    const float perMeter = camera->WorldToScreen(anchor + axis::up).y - seen.y;
    const float acrossPerMeter = camera->WorldToScreen(anchor + axis::right).x - seen.x;
    if (!(perMeter > 0) || !(acrossPerMeter > 0)) return;
    const Besides besides = ShownBesides(text, *camera, perMeter, about);
    const float asideMeters = (own.Size().x + margin.x) / acrossPerMeter;
    const auto placeAt = [&](int side, int up) {
        text.MoveAside(static_cast<float>(side) * asideMeters);
        text.Raise(static_cast<float>(up) * (line + margin.y) / perMeter);
    };
    const Rect screen{Vec2(0), Service<Screen>().size};

    std::pair best{0, 0};
    float least = std::numeric_limits<float>::max();
    for (const int side : sides) {
        for (int up = 0; up <= linesUp && least > 0; ++up) {
            placeAt(side, up);
            const Rect rect = text.RestingRect(view);
            // A place beyond the screen's edge is no way out.
            if (rect.Intersection(screen).Size() != rect.Size() && (up > 0 || side != 0)) break;
            float overlap = besides.resting.Overlap({rect.min - margin, rect.max + margin});
            if (besides.drawn.count > 0) {
                const Rect drawn = DrawnRect(text, rect, *camera);
                const Vec2 drawnMargin = apart * drawn.Size().y;
                overlap += besides.drawn.Overlap({drawn.min - drawnMargin, drawn.max + drawnMargin});
            }
            if (overlap < least) std::tie(best, least) = std::tuple(std::pair{side, up}, overlap);
        }
    }
    placeAt(best.first, best.second);
}

}  // namespace

/// A text that the soldier carries starts over his bar. Unless it is frequent, it takes a line of its own there: news
/// comes together with what it tells of, such as a revive and its healing, and one hit may bring two warnings. Other
/// texts keep apart from their neighbours.
void GameplayManager::FloatText(Vec3 pos, std::string_view text, const FloatTextStyle& style) {
    const bool isCarried = player && style.attachToParent && style.attachToParent->IsWithin(player->node());
    if (isCarried) pos = OverPlayer(pos);
    Node& object = poolController->Get("FloatText", style.isRandomOffset ? pos + Jitter() : pos);
    auto& floating = object.Get<FloatingText>();
    floating.Show(text, TextGrowth() * style.fontSize, style.duration);
    if (style.color) floating.TintTo(*style.color, style.duration / 4);
    if (style.attachToParent) {
        object.SetParent(style.attachToParent);
    } else {
        KeepApart(floating, style.about);
    }
    CallAfter(object, [this, &object] { poolController->JunkObject("FloatText", object); }, floatTextLifeSeconds,
              {.tag = PoolController::JunkTag(object)});
    if (isCarried && !style.isFrequent) MoveToFreeLine(floating);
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
    // Written where it needs no memory of its own.
    fmt::basic_memory_buffer<char, lootTextRoom> line;
    fmt::format_to(std::back_inserter(line), "+1   {} {}", EnumName(quality), itemName);
    floating.Show({line.data(), line.size()}, lootFontSize, lootTextSeconds,
                  [this, &object] { poolController->JunkObject("LootText", object); });
    MoveToFreeLine(floating);
    floating.SetIcon(icon);
    if (quality != ItemQuality::Common) floating.TintTo(color, lootTextSeconds / 4);
    if (quality >= ItemQuality::Legendary) {
        RootManager::cameraManager->CameraShake(3, 0.3f, 3, true);
        floating.GrowBy(criticalLootGrowth, lootTextSeconds / 4);
    }
}
