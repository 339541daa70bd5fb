#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "game/core/services/SoundTables.h"

/// Plays the game's sounds by name, as far as the player's options allow. A manager. Names are case-sensitive, and one
/// that is not in its table plays nothing and is reported as a missing asset.
class AudioManager : public Behaviour {
public:
    SoundTables tables;

    /// From `sfxClips`, at the clip's own pitch: a caller may name a pitch, and it changes nothing.
    void PlaySfx(std::string_view clipName, float pitch = 1);
    /// One clip of a group from `gunShotSounds`.
    void PlayGunShotSound(std::string_view clipName, float volumeScale = 1);

    /// Loops an entry of `mainSounds`, unless music is muted or a boss sound is already playing.
    void PlayBossSound(std::string_view musicName);
    void StopBossSound();

    // The game has no background music, so the boss sound is all that these can affect.
    void PlayMusic(std::string_view /*musicName*/) {}
    void PitchMusic(float /*pitch*/ = 0.5f, float /*volume*/ = 1) {}
    void StopMusic(std::string_view /*musicName*/ = {}) { StopBossSound(); }

    /// Silent: steps are sounded by the run animation's events.
    void PlayFootSteps() {}

private:
    void OnCreate() override;

    /// False when the sound is throttled and was heard too recently; otherwise its throttle begins.
    bool PassThrottle(SoundThrottle& throttle);

    Ref<AudioSource> bossSoundSource;
};
