/*
 * Plays one named sound on a voice held from Audio. Play begins with Stop, so the previous voice
 * is given back before another is taken, and IsPlaying goes by the clock alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Engine.h"

void AudioSource::Play() {
    Stop();
    const Sound* found = IsEnabled() && node().IsActive() ? Sounds().Find(sound) : nullptr;
    if (!found) return;
    // The voice stays held after the sound has run out, until the next Stop.
    playback->voice = Service<Audio>().Hold(*found, volume);
    playback->endTime = found->isLoop ? infinity : Time::UnscaledNow() + found->seconds;
}

void AudioSource::Stop() {
    if (playback->voice) Service<Audio>().Release(*playback->voice);
    *playback = {};
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < playback->endTime;
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    if (playback->voice) Service<Audio>().SetVolume(*playback->voice, volume);
}
