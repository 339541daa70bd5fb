/*
 * Short-lived effects over the UI: floating texts, flying currency icons, the colour pulse, the
 * notification bar and the loading cover. Most are started and then left to tweens or coroutines
 * that also clean up after them. Floating texts are also kept in `activeFloatingTexts`, so that
 * they can be cleared early, while the notification bar is one lasting node that is scaled open
 * and shut.
 */
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/GUIManager.h"
#include "game/ui/covers/LoadingController.h"
#include "game/ui/widgets/AdvancedUIFloatingTextController.h"

namespace {

constexpr float textEntryScale = 2;
constexpr float textExitScale = 1.25f;

// The phases of an icon's flight, as shares of its duration.
constexpr float burstShare = 0.25f;
constexpr float travelShare = 0.5f;
constexpr float fadeShare = 0.25f;
constexpr float shortestPause = 0.05f;
constexpr float longestPause = 0.25f;
/// In world units: 100 of the canvas.
constexpr float burstRadius = 1;

constexpr float pulseAlpha = 0.3f;
constexpr float pulseSeconds = 0.25f;

constexpr float notificationSlideSeconds = 0.25f;
constexpr float notificationSeconds = 2.25f;

// With a duration of 1 s the icon bursts out and fades in for 0.25 s, pauses, travels for 0.5 s
// and fades out for 0.25 s. The pause of 0.05 to 0.25 s comes on top, so the flight takes 1.05 to
// 1.25 s, and icons launched together drift apart.
void Fly(Node& icon, Vec3 toPos, const CurrencyFlight& flight) {
    const Vec2 burst = burstRadius * (flight.isDownwards ? Vec2(0, -1) : CosmeticRng().InUnitCircle());
    // Where the icon has no image, its fades are not made.
    Image* image = icon.Find<Image>();
    if (image) image->SetColor(colors::white.WithAlpha(0));

    tween::Sequence(icon)
        .Append(tween::Move(icon, icon.Position() + Vec3(burst, 0), burstShare * flight.duration))
        .Join(tween::Fade(image, 1, burstShare * flight.duration))
        .Wait(CosmeticRng().Range(shortestPause, longestPause))
        .Append(tween::Move(icon, toPos, travelShare * flight.duration))
        .Append(tween::Fade(image, 0, fadeShare * flight.duration))
        .OnComplete([&icon, linger = flight.linger] { Destroy(icon, linger); });
}

Routine CloseLater(Ref<Node> bar) {
    co_await Seconds(notificationSeconds);
    tween::Scale(bar, tween::Axis::Y, 0, notificationSlideSeconds);
}

}  // namespace

void GUIManager::UIFloatingText(std::string_view text, Color color, const ScreenTextStyle& style) {
    auto& floating = Instantiate<AdvancedUIFloatingTextController>(advancedFloatingTextPrefab, {.parent = &node()});
    floating.text->SetText(text);
    floating.text->SetColor(color);
    floating.text->SetFontSize(style.fontSize);
    floating.rect->SetAnchoredPosition(floating.rect->AnchoredPosition() + Vec2(0, style.yOffset));

    tween::Fade(floating.cg, 1, style.fade).From(0);
    tween::Scale(floating.node(), 1, style.fade).From(textEntryScale).Eased(Ease::OutBack);
    // Listed so that `ClearFloatingTexts` can reach it before its time is up.
    activeFloatingTexts.emplace_back(floating.node());
    floating.Start(RunFloatingText(floating, style.fade, style.duration));
}

Routine GUIManager::RunFloatingText(Ref<AdvancedUIFloatingTextController> floatingText, float fade, float duration) {
    // The duration includes the fade-in and the fade-out comes after it: with a fade of 0.3 and a
    // duration of 1.5 the text is gone after 1.8 s.
    co_await Seconds(duration);
    tween::Fade(floatingText->cg, 0, fade);
    tween::Scale(floatingText->node(), textExitScale, fade).Eased(Ease::OutSine);
    co_await Seconds(fade);
    std::erase(activeFloatingTexts, Ref(floatingText->node()));
    Destroy(floatingText->node());
}

void GUIManager::ClearFloatingTexts() {
    for (const Ref<Node>& text : activeFloatingTexts) Destroy(text);
    activeFloatingTexts.clear();
}

void GUIManager::CurrencyEffect(const Template& obj, Vec3 fromPos, Vec3 toPos, const CurrencyFlight& flight) const {
    Node& parent = flight.isScreenSpaceCamera ? node() : overlayCanvas->node();
    // All icons start from the same point; their random bursts and pauses spread them. An amount
    // of 0 makes none.
    for (int i = 0; i < flight.amount; ++i) {
        Node& icon = Instantiate(obj, {.parent = &parent, .position = fromPos});
        icon.SetLocalScale(icon.LocalScale() * flight.scaleMultiplier);
        Fly(icon, toPos, flight);
    }
}

void GUIManager::Pulse(Color color) const {
    if (!pulseFx) return;
    // A pulse still running is stopped first, so that two fades do not work on the same image. A
    // full pulse rises for 0.25 s and falls for 0.25 s.
    tween::Kill(pulseFx);
    pulseFx->SetColor(color);
    tween::Fade(pulseFx, pulseAlpha, pulseSeconds).From(0).OnComplete([this] {
        tween::Fade(pulseFx, 0, pulseSeconds);
    });
}

void GUIManager::Notification(std::string_view text) {
    // Without this, the timer of an earlier message would shut the bar on the new one: a message
    // sent 2 s after the last would be closed 0.25 s later.
    notificationClosing.Stop();
    tween::Scale(notification, tween::Axis::Y, 1, notificationSlideSeconds);
    notificationText->SetText(text);
    notificationClosing = Start(CloseLater(notification));
}

void GUIManager::Loading(std::function<void()> doWhenComplete, std::function<void()> doOnStart) const {
    // A request made during a running load is dropped together with both of its callbacks.
    if (loading->isLoading) return;
    loading->Loading(std::move(doWhenComplete), std::move(doOnStart));
    loading->node().SetAsLastSibling();
    loading->node().SetActive(true);
}
