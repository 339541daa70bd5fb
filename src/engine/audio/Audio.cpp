/*
 * Hands out the speaker's voices by number. Voices 0 to 23 belong to PlayOnce, which reuses them
 * by its own record of what is still ringing; those from 24 up belong to Hold until Release. The
 * bookkeeping for held voices goes on without a speaker, so callers need not know whether there is
 * one.
 */
#include "engine/audio/Audio.h"

#include "engine/scene/Time.h"

float Audio::OneShot::SecondsLeft() const {
    return sound ? std::max(startTime + sound->seconds - Time::UnscaledNow(), 0.0f) : 0;
}

void Audio::SetSilenced(bool isSilenced) {
    if (speaker) speaker->SetSilenced(isSilenced);
}

void Audio::PlayOnce(const Sound& sound, float volume) {
    if (sound.isLoop) throw std::invalid_argument("the loop \"" + sound.name + "\" needs an AudioSource");
    onPlay.Raise(sound, volume);
    if (!speaker) return;

    OneShot* latest = LatestOf(sound);
    // Requests at 0.5 and then 0.9 in one frame use a single voice: its volume is raised to 0.9,
    // and the speaker gets 0.9 * 0.8 = 0.72.
    if (latest && latest->frame == Time::FrameCount()) {
        latest->volume = std::max(latest->volume, volume);
        speaker->SetVolume(NumberOf(*latest), latest->volume * mixLevel);
        return;
    }
    // Never the same take twice running.
    const int variant = ((latest ? latest->variant : 0) + random.Range(1, sound.variants - 1)) % sound.variants;
    OneShot& shot = VoiceFor(sound);
    shot = {&sound, variant, volume, Time::UnscaledNow(), Time::FrameCount()};
    speaker->Play(NumberOf(shot), sound, variant, volume * mixLevel);
}

Audio::OneShot* Audio::LatestOf(const Sound& sound) {
    OneShot* latest = nullptr;
    for (OneShot& shot : oneShots) {
        if (shot.sound == &sound && (!latest || shot.startTime > latest->startTime)) latest = &shot;
    }
    return latest;
}

Audio::OneShot& Audio::VoiceFor(const Sound& sound) {
    const auto isRinging = [&](const OneShot& shot) { return shot.sound == &sound && shot.SecondsLeft() > 0; };
    const bool isCrowded = std::ranges::count_if(oneShots, isRinging) >= voicesPerSound;
    // The lowest score gives way. Unused and finished voices score 0 and so go first; among
    // ringing ones, 0.5 s left at volume 1 yields before 2 s at 0.3. Once the sound has four
    // ringing voices, all others score infinity, so it replaces one of its own.
    return *std::ranges::min_element(oneShots, {}, [&](const OneShot& shot) {
        return isCrowded && !isRinging(shot) ? infinity : shot.SecondsLeft() * shot.volume;
    });
}

int Audio::Hold(const Sound& sound, float volume) {
    onPlay.Raise(sound, volume);
    // The first free slot is reused before the list grows: with slots held, free, held, the result
    // is 24 + 1 = 25.
    const auto index = static_cast<int>(std::find(isHeld.begin(), isHeld.end(), false) - isHeld.begin());
    if (index == std::ssize(isHeld)) isHeld.emplace_back();
    isHeld[index] = true;
    if (speaker) speaker->Play(oneShotVoices + index, sound, 0, volume * mixLevel);
    return oneShotVoices + index;
}

void Audio::SetVolume(int heldVoice, float volume) {
    if (speaker) speaker->SetVolume(heldVoice, volume * mixLevel);
}

void Audio::Release(int heldVoice) {
    isHeld[heldVoice - oneShotVoices] = false;
    if (speaker) speaker->Stop(heldVoice);
}
