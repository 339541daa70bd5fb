#include "game/core/services/AudioManager.h"

#include "engine/audio/Audio.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/ui/GUIManager.h"

namespace {

template <class Entry>
Entry* FindEntry(std::map<std::string, Entry, std::less<>>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

void AudioManager::OnCreate() {
    RootManager::audioManager = this;
    bossSoundSource = node().Add<AudioSource>();
}

void AudioManager::PlaySfx(std::string_view clipName, float pitch) {
    if (RootManager::uiManager->IsSoundMuted()) return;
    SfxClipsClass* sfx = FindEntry(tables.sfxClips, clipName);
    if (!sfx || !PassThrottle(*sfx)) return;
    Service<Audio>().PlayOnce(Repitched(*sfx->audioClip, pitch), sfx->clipVolume * sfx->boostSoundVolume);
}

void AudioManager::PlayGunShotSound(std::string_view clipName, float volumeScale) {
    if (RootManager::uiManager->IsSoundMuted()) return;
    GunShotSound* group = FindEntry(tables.gunShotSounds, clipName);
    if (!group || !PassThrottle(*group)) return;
    const Sound& clip = *CosmeticRng().Pick(group->shootSounds);
    Service<Audio>().PlayOnce(clip, group->volume * group->boostSoundVolume * volumeScale);
}

bool AudioManager::PassThrottle(SoundThrottle& throttle) {
    if (throttle.delayTimer <= 0) return true;
    if (std::exchange(throttle.isOnDelay, true)) return false;
    CallAfter(*this, [&throttle] { throttle.isOnDelay = false; }, throttle.delayTimer);
    return true;
}

void AudioManager::PlayBossSound(std::string_view musicName) {
    if (RootManager::uiManager->IsMusicMuted() || bossSoundSource->IsPlaying()) return;
    const MainSoundsClass* music = FindEntry(tables.mainSounds, musicName);
    if (!music) return;
    bossSoundSource->sound = music->soundClip->name;
    bossSoundSource->SetVolume(music->clipVolume);
    bossSoundSource->Play();
}

void AudioManager::StopBossSound() {
    bossSoundSource->Stop();
}
