/*
 * Looks a sound up by name, then checks the mute option and the entry's throttle before any clip
 * reaches the audio service. One-shot sounds go straight to `Audio`, while the boss sound has a
 * source on this manager's node, so that it can be queried and stopped later.
 */
#include "game/core/services/AudioManager.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/ui/GUIManager.h"

namespace {

/// Null, with the name reported, when the table has no such entry. An empty name asks for no sound.
template <class Entry>
Entry* FindEntry(std::map<std::string, Entry, std::less<>>& table, std::string_view kind, std::string_view name) {
    const auto found = table.find(name);
    if (found != table.end()) return &found->second;
    if (!name.empty()) ReportMissingAsset(kind, name);
    return nullptr;
}

}  // namespace

void AudioManager::OnCreate() {
    RootManager::audioManager = this;
    bossSoundSource = node().Add<AudioSource>();
}

void AudioManager::PlaySfx(std::string_view clipName, float /*pitch*/) {
    SfxClipsClass* sfx = FindEntry(tables.sfxClips, "sound effect", clipName);
    // The throttle is asked last because passing it starts the delay: a muted request must not use
    // up the sound's turn.
    if (!sfx || RootManager::uiManager->IsSoundMuted() || !PassThrottle(*sfx)) return;
    Service<Audio>().PlayOnce(*sfx->audioClip, sfx->clipVolume * sfx->boostSoundVolume);
}

void AudioManager::PlayGunShotSound(std::string_view clipName, float volumeScale) {
    GunShotSound* group = FindEntry(tables.gunShotSounds, "sound group", clipName);
    if (!group || RootManager::uiManager->IsSoundMuted() || !PassThrottle(*group)) return;
    const Sound& clip = *CosmeticRng().Pick(group->shootSounds);
    Service<Audio>().PlayOnce(clip, group->volume * group->boostSoundVolume * volumeScale);
}

bool AudioManager::PassThrottle(SoundThrottle& throttle) {
    if (throttle.delayTimer <= 0) return true;
    // With a `delayTimer` of 0.2, the first call finds the flag false, sets it and plays. Calls in
    // the next 0.2 seconds find it true and are refused, without lengthening the delay.
    if (std::exchange(throttle.isOnDelay, true)) return false;
    // The callback holds a reference into the table, so the entry must not be erased while a delay
    // is running.
    CallAfter(*this, [&throttle] { throttle.isOnDelay = false; }, throttle.delayTimer);
    return true;
}

void AudioManager::PlayBossSound(std::string_view musicName) {
    const MainSoundsClass* music = FindEntry(tables.mainSounds, "boss sound", musicName);
    if (!music || RootManager::uiManager->IsMusicMuted() || bossSoundSource->IsPlaying()) return;
    bossSoundSource->sound = music->soundClip->name;
    bossSoundSource->SetVolume(music->clipVolume);
    bossSoundSource->Play();
}

void AudioManager::StopBossSound() {
    bossSoundSource->Stop();
}
