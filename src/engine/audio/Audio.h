#pragma once

#include <array>

#include "engine/audio/Speaker.h"
#include "engine/math/Random.h"
#include "engine/scene/Event.h"

/// Shares the speaker's voices among the sounds. A service of the engine. Until it is given a speaker it is silent and
/// synthesises nothing. Sounds have no place in the world and go on in a pause; volumes run from 0 to 3.
class Audio {
public:
    static constexpr int oneShotVoices = 24;
    static constexpr int voicesPerSound = 4;
    /// What the speaker is given of each volume: about 2 dB below it. Loud sounds that start together, such as a
    /// shotgun's bang with the deaths it causes and a rocket falling, then keep clear of full scale. It is the same for
    /// every sound, so their levels against each other stay as their recipes have them.
    static constexpr float mixLevel = 0.8f;

    /// `UseSpeaker(Speaker::OpenDefault())`, before anything plays. Null leaves it silent.
    void UseSpeaker(std::unique_ptr<Speaker> opened) { speaker = std::move(opened); }
    /// For while the application is out of sight.
    void SetSilenced(bool isSilenced);

    /// Plays a take of the sound over whatever is playing. When voices run out, the one with least left to say gives
    /// way. Requests for one sound within a frame are heard as one, at the highest of their volumes.
    void PlayOnce(const Sound& sound, float volume = 1);

    /// Plays on a voice that nothing else takes until it is released. `AudioSource` is the way to use these.
    int Hold(const Sound& sound, float volume);
    void SetVolume(int heldVoice, float volume);
    void Release(int heldVoice);

    /// Every request to play, with its volume, also without a speaker.
    Event<const Sound&, float> onPlay;

private:
    struct OneShot {
        const Sound* sound = nullptr;
        int variant = 0;
        float volume = 0;
        float startTime = 0;
        /// All the updates of a frame reach the speaker together.
        std::int64_t frame = -1;

        float SecondsLeft() const;
    };

    OneShot* LatestOf(const Sound& sound);
    OneShot& VoiceFor(const Sound& sound);
    int NumberOf(const OneShot& shot) const { return static_cast<int>(&shot - oneShots.data()); }

    std::unique_ptr<Speaker> speaker;
    std::array<OneShot, oneShotVoices> oneShots;
    /// For the voices that follow those of the one-shots.
    std::vector<bool> isHeld;
    /// Its own, so that having a speaker changes nothing that is seen.
    Random random;
};
