/*
 * Plays one announcement from dimming the screen to the icon's flight. RunAnimation stores the
 * data and starts Play, which calls Reveal and then opens the cover for a tap, and TapToContinue
 * fades everything out. OnArrived comes last, and its listener may then remove the display.
 */
#include "game/menus/FeatureDisplay.h"

#include "engine/tween/Tween.h"

namespace {

constexpr float dimSeconds = 0.6f;
constexpr float stepSeconds = 0.5f;
constexpr float typeSeconds = 0.35f;
constexpr float textRise = 50;
constexpr float lightDelay = 0.15f;
constexpr float lightScale = 30;
constexpr float hintSeconds = 0.25f;
constexpr float arrivedScale = 0.2f;

// Takes the label's present height as the goal and starts 50 below it, so it must be called while
// the label is at rest.
void RiseIn(Label& label) {
    const float restingY = label.node().LocalPosition().y;
    tween::LocalMove(label.node(), tween::Axis::Y, restingY, stepSeconds).From(restingY - textRise);
    tween::Fade(label, 1, stepSeconds).From(0);
}

Vec3 MiddleOf(Node& widget) {
    return widget.TransformPoint(Vec3(UiRect::Of(widget).LocalRect().Center(), 0));
}

}  // namespace

void FeatureDisplay::RunAnimation(FeatureManager::UnlockAnimation newAnimation) {
    animation = std::move(newAnimation);
    Start(Play());
}

Routine FeatureDisplay::Play() {
    // Taps count only a second later, once the reveal has had its time.
    cover->SetInteractable(false);
    cover->onClick.Subscribe(*this, &FeatureDisplay::TapToContinue);
    icon->SetSprite(animation.unlockedFeatureIcon);
    icon->node().SetLocalScale(0);
    rotatingVfx->SetLocalScale(0);
    unlocked->SetAlpha(0);
    tapToContinue->SetAlpha(0);
    tween::Fade(bg, bg->Alpha(), dimSeconds).From(0);

    co_await RealSeconds(stepSeconds);
    Reveal();

    co_await RealSeconds(stepSeconds);
    tween::Fade(tapToContinue, 1, hintSeconds);
    cover->SetInteractable(true);
}

void FeatureDisplay::Reveal() const {
    iconText->SetText(animation.iconText);
    // Without a sub-text the label keeps the text it came with.
    if (!animation.subText.empty()) unlocked->SetText(animation.subText);
    desc->SetText(animation.unlockedFeatureDesc);
    tween::Type(title, animation.unlockedFeatureTitle, typeSeconds).Eased(Ease::Linear);
    RiseIn(*desc);
    RiseIn(*unlocked);

    for (const Ref<ParticleEffect>& effect : {revealVfx, titleVfx, smokeVfx}) effect->Play();
    tween::Scale(icon->node(), animation.iconScale, stepSeconds).Eased(Ease::OutBack);
    tween::Scale(rotatingVfx, lightScale, stepSeconds).Eased(Ease::OutBack).Delay(lightDelay);
}

void FeatureDisplay::TapToContinue() {
    // Accepts one tap only, so OnArrived is not raised twice.
    cover->SetInteractable(false);
    rotatingVfx->SetActive(false);
    tapToContinue->node().SetActive(false);
    tween::Fade(bg, 0, stepSeconds);
    for (const Ref<Label>& label : {title, unlocked, desc}) tween::Fade(label, 0, stepSeconds);

    Node& flier = icon->node();
    if (animation.animationDestination) tween::Move(flier, MiddleOf(*animation.animationDestination), stepSeconds);
    // Arrival hangs on the scaling, which always runs. The move is left out when there is no
    // destination, and the icon then shrinks on the spot.
    tween::Scale(flier, arrivedScale, stepSeconds).OnComplete([this] { OnArrived.Raise(); });
}
