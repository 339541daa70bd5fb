/*
 * Builds the three sound tables from one JSON file, resolving clip names to sounds at load time so
 * that playing needs no further check. Each reader rejects unknown keys and fills in defaults for
 * absent ones, and `Fill` runs it under a guard for each entry.
 */
#include "game/core/services/SoundTables.h"

#include "engine/audio/Sound.h"
#include "engine/scene/Guard.h"

namespace {

// The readers store or dereference the result without a null check, so they rely on `Fail` to
// leave by an exception.
const Sound* ClipNamed(const std::string& name, const AssetValue& entry) {
    const Sound* sound = Sounds().Has(name) ? Sounds().Find(name) : nullptr;
    if (!sound) entry.Fail("there is no sound \"" + name + "\"");
    return sound;
}

SfxClipsClass ReadSfx(const std::string& name, const AssetValue& entry) {
    entry.AllowOnly({"audioClip", "clipVolume", "boostSoundVolume", "delayTimer"});
    // The inner braces fill the `SoundThrottle` base. Without an `audioClip`, the entry's own name
    // serves as the clip's name.
    return {{entry.Get("delayTimer", 0.0f)},
            ClipNamed(entry.Get("audioClip", name), entry),
            entry.Get("clipVolume", 1.0f),
            entry.Get("boostSoundVolume", 1.0f)};
}

GunShotSound ReadGroup(const std::string& name, const AssetValue& entry) {
    entry.AllowOnly({"shootSounds", "volume", "boostSoundVolume", "delayTimer"});
    GunShotSound group{
        {entry.Get("delayTimer", 0.0f)}, {}, entry.Get("volume", 1.0f), entry.Get("boostSoundVolume", 1.0f)};
    const auto clips = entry.Has("shootSounds") ? entry.GetList<std::string>("shootSounds") : std::vector{name};
    // Playing a group dereferences a random pick from this list, so an empty one must not get into
    // the table.
    if (clips.empty()) entry.Fail("a group needs at least one sound");
    for (const std::string& clip : clips) group.shootSounds.push_back(ClipNamed(clip, entry));
    return group;
}

MainSoundsClass ReadMain(const std::string& name, const AssetValue& entry) {
    entry.AllowOnly({"soundClip", "clipVolume"});
    const Sound* clip = ClipNamed(entry.Get("soundClip", name), entry);
    // `PlayBossSound` sets no looping itself; it depends on the sound being a loop.
    if (!clip->isLoop) entry.Fail("the sound must be a loop");
    return {clip, entry.Get("clipVolume", 1.0f)};
}

template <class Table, class Read>
void Fill(Table& table, const AssetValue& source, Read read) {
    for (const auto& [name, entry] : source.Members()) {
        // The guard is inside the loop, so one bad entry does not stop those after it. The entry
        // is added only once it has been read in full.
        Guarded("A sound table", [&] { table.emplace(name, read(name, entry)); });
    }
}

}  // namespace

SoundTables SoundTables::Load() {
    SoundTables tables;
    Guarded("The sound tables", [&] {
        const AssetFile file(AssetPath("tables/sounds.json"));
        Fill(tables.sfxClips, file.Root()["sfxClips"], ReadSfx);
        Fill(tables.gunShotSounds, file.Root()["gunShotSounds"], ReadGroup);
        Fill(tables.mainSounds, file.Root()["mainSounds"], ReadMain);
    });
    return tables;
}
