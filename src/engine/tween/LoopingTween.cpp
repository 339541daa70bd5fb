/*
 * Runs one tween that the motion builds when none is active; a pause or stop before the first
 * frame sets isHeld, which keeps it from starting.
 */
#include "engine/tween/LoopingTween.h"

void LoopingTween::OnFirstFrame() {
    if (!playback->isHeld) Play();
}

void LoopingTween::Pause() {
    playback->isHeld = true;
    playback->tween.Pause();
}

void LoopingTween::Play() {
    playback->isHeld = false;
    if (!playback->tween.IsActive()) playback->tween = motion(node());
    playback->tween.Play();
}

void LoopingTween::Restart() {
    playback->tween.Restart();
    Play();
}

void LoopingTween::Stop() {
    playback->isHeld = true;
    playback->tween.Kill();
}
