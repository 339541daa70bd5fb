/*
 * Starts clips by name on a single mixer, fading or cutting.
 */
#include "engine/anim/ClipPlayer.h"

void ClipPlayer::Play(std::string_view clipName) {
    const Clip* current = mixer.Current();
    // A repeated request is dropped while the clip loops or is still busy, so a finished one-shot
    // starts over.
    if (current && current->name == clipName && (current->loops || mixer.IsBusy())) return;
    StartClip(clipName, fadeSeconds, 0);
}

void ClipPlayer::PlayFrom(std::string_view clipName, float share) {
    StartClip(clipName, 0, share);
}

void ClipPlayer::StartClip(std::string_view clipName, float fade, float share) {
    const Clip* clip = ClipNamed(clipName);
    if (!clip) return;
    mixer.Start(*clip, fade, share);
    MarkStarted();
}
