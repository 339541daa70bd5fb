#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transient.h"

/// Plays one sound that can be stopped or faded, such as an engine or a flame. It has no place in the world and goes on
/// in a pause. It falls silent when it is disabled or destroyed. Its node owns it.
class AudioSource : public Behaviour {
public:
    /// The name of an entry in assets/sounds, read by `Play`. It loops when its recipe is a loop.
    std::string sound;

    /// From the beginning. Does nothing while disabled or on an inactive node.
    void Play();
    void Stop();
    /// Just as true without an audio device.
    bool IsPlaying() const;

    /// To fade: `tween::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, 0, seconds)`.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);

private:
    struct Playback {
        std::optional<int> voice;
        float endTime = 0;
    };

    void OnDisable() override { Stop(); }

    float volume = 1;
    Transient<Playback> playback;
};
