/*
 * Starts the endless animation of the tap hint: the text swells and shrinks while a finger taps
 * and a ripple flashes. Both loops run independently of each other.
 */
#include "game/ui/widgets/TapTapController.h"

#include "engine/tween/Tween.h"

namespace {

constexpr float entrySeconds = 0.15f;
constexpr float textSwell = 1.25f;
constexpr float textSwellSeconds = 0.75f;

constexpr Vec3 liftedFinger{0, 0, -45};
constexpr float strokeSeconds = 0.1f;
constexpr float pressSeconds = 0.05f;
constexpr float rippleSeconds = 0.25f;

}  // namespace

void TapTapController::OnFirstFrame() {
    tween::Scale(node(), 1, entrySeconds).From(0);
    fingerFxImg->SetAlpha(0);
    tween::Scale(text->node(), textSwell, textSwellSeconds).From(1).Loops(tween::endless, Loop::Yoyo);

    Node& finger = fingerImg->node();
    // The lifted pose is also where each round ends, so the loop restarts without a jump.
    finger.SetEulerAngles(liftedFinger);
    // One round lasts 0.5 seconds: 0.1 down, 0.1 for the ripple to appear, 0.05 of rest, then 0.25
    // in which the ripple fades while the finger lifts in the first 0.1.
    tween::Sequence(*this)
        .Append(tween::Rotate(finger, Vec3(0), strokeSeconds))
        .Append(tween::Fade(fingerFxImg, 1, strokeSeconds))
        .Wait(pressSeconds)
        .Append(tween::Rotate(finger, liftedFinger, strokeSeconds))
        .Join(tween::Fade(fingerFxImg, 0, rippleSeconds))
        .Loops(tween::endless);
}
