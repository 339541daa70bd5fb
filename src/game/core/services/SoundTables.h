#pragma once

#include <map>
#include <string>
#include <vector>

struct Sound;

/// With a `delayTimer` above 0, a sound is heard at most once in that many seconds of game time.
struct SoundThrottle {
    float delayTimer = 0;
    bool isOnDelay = false;
};

struct SfxClipsClass : SoundThrottle {
    const Sound* audioClip = nullptr;
    float clipVolume = 1;
    float boostSoundVolume = 1;
};

struct GunShotSound : SoundThrottle {
    /// At least one.
    std::vector<const Sound*> shootSounds;
    float volume = 1;
    float boostSoundVolume = 1;
};

struct MainSoundsClass {
    const Sound* soundClip = nullptr;
    float clipVolume = 1;
};

/// What the `AudioManager` can play, by the names that callers use.
struct SoundTables {
    /// Reads assets/tables/sounds.json. A bad entry is logged and left out.
    static SoundTables Load();

    std::map<std::string, SfxClipsClass, std::less<>> sfxClips;
    std::map<std::string, GunShotSound, std::less<>> gunShotSounds;
    std::map<std::string, MainSoundsClass, std::less<>> mainSounds;
};
