// Every asset that the game asks for by name, whether the name is written in the code, built from an enumeration or
// read from a table, must exist: a missing one shows nothing or plays nothing.

#include <functional>
#include <ranges>
#include <set>

#include "engine/anim/ClipSet.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Sound.h"
#include "engine/math/Enum.h"
#include "engine/mesh/Model.h"
#include "engine/particles/Effect.h"
#include "engine/render/sprites/Sprite.h"
#include "game/combat/weapons/WeaponKind.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/items/ItemTypes.h"
#include "game/core/save/PlayerData.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/bosses/Boss.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveRules.h"
#include "game/ui/GUIManager.h"
#include "platform/Files.h"
#include "support/GameTest.h"

namespace {

using testing::IsEmpty;

// Gathers the names that lead to no asset instead of stopping at the first, so that one run lists
// them all. A test passes when its set is still empty at the end; a name asked for twice is listed
// once.
class AssetNames : public GameTest {
protected:
    void SetUp() override {
        // The game has to be launched before its managers and their tables can be looked up.
        Launch();
        gameplay = RootManager::gameplayManager;
        sounds = &RootManager::audioManager->tables;
    }

    /// Notes "kind name" when `exists` says no.
    void Expect(bool exists, std::string_view kind, std::string_view name) {
        if (!exists) missing.insert(fmt::format("{} {}", kind, name));
    }
    // Single sound effects and sound groups are kept in separate tables, so a name must be checked
    // against the one that its caller uses.
    void ExpectSoundEffect(std::string_view name) { Expect(sounds->sfxClips.contains(name), "sound effect", name); }
    void ExpectSoundGroup(std::string_view name) { Expect(sounds->gunShotSounds.contains(name), "sound group", name); }
    void ExpectTemplate(std::string_view name) { Expect(gameplay->prefabs.Has(name), "template", name); }
    void ExpectEffect(std::string_view name) { Expect(gameplay->vfxs.Has(name), "effect template", name); }
    void ExpectEnemy(std::string_view name) { Expect(gameplay->enemyPrefabs.Has(name), "enemy template", name); }
    void ExpectLevel(const std::string& name) { Expect(gameplay->levelPrefabs.Has(name), "level", name); }

    Ref<GameplayManager> gameplay;
    // Points into the audio manager's own tables and does not own them.
    const SoundTables* sounds = nullptr;
    std::set<std::string> missing;
};

// Checks both ways: what the chapters call for must exist, and what the levels and the dress table
// hold must be called for, so that no row stays behind unused.
TEST_F(AssetNames, EveryLevelAndEveryFoeThatAChapterCallsForExists) {
    std::set<std::string, std::less<>> worn;
    for (int chapter = 1; chapter <= LevelManager::numChapters; ++chapter) {
        const std::string levelName = fmt::format("Chapter{}", chapter);
        ExpectLevel(levelName);
        // The missing level has been noted, and without it there are no dresses to read.
        if (!gameplay->levelPrefabs.Has(levelName)) continue;
        const Level& level = gameplay->levelPrefabs[levelName].Prototype().Get<Level>();
        std::set<std::string_view> walkers;
        // The first third of a chapter has its first zombie, the second third its second. Once the player has come far
        // enough, the zombies with an attack of their own come to every island.
        constexpr int waves = 3;
        for (int wave = 1; wave < waves; ++wave) {
            // Waves 1 and 2 of 3 stand for the first and the second third of the chapter. The
            // third is the boss's place and is looked up below.
            const WavePlace place{chapter, wave, waves};
            // The set drops repeats, so a foe that several waves send is checked once per chapter.
            walkers.insert({place.ZombieName(), place.EliteName(wave == 1)});
        }
        for (const ZombieAttackType attack : EnumValues<ZombieAttackType>()) {
            if (attack != ZombieAttackType::None) walkers.insert(SpecialZombieName(attack));
        }
        for (const std::string_view walker : walkers) {
            ExpectEnemy(walker);
            Expect(Models().Has(level.DressOf(walker)), "model", level.DressOf(walker));
            // Collected over all chapters, because a dress needs to be worn on just one island to
            // be of use.
            worn.emplace(level.DressOf(walker));
        }
        for (const auto& walker : level.dress | std::views::keys) {
            // The first part of the message takes the place of the kind, so an entry reads as a
            // sentence that names the chapter, then the foe.
            Expect(walkers.contains(walker), levelName + " dresses a foe that it never sends:", walker);
        }
        // Bosses are looked up in the general list of templates, not among the enemies.
        ExpectTemplate(WavePlace{chapter, waves, waves}.BossName());
    }
    // This has to follow the loop, since the set of worn dresses is complete only then. A chapter
    // skipped for want of its level can also make its dresses turn up here.
    const AssetFile dresses(AssetPath("models/dress.json"));
    for (const auto& [name, dress] : dresses.Root().Members()) {
        Expect(worn.contains(name), "dress that no island puts on", name);
    }
    // The levels are numbered from 1, so the last number equals the size of the list.
    for (std::size_t boss = 1; boss <= Gui().bossLevels.size(); ++boss) {
        ExpectLevel(fmt::format("BossLevel{}", boss));
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(AssetNames, EveryWeaponArmourQualityAndPetHasWhatItsRowsAndNameAskFor) {
    for (const WeaponType type : EnumValues<WeaponType>()) {
        const std::string name(EnumName(type));
        // The name of the enumerator is itself the name of the template and of the model, so
        // renaming one means renaming the others.
        ExpectTemplate(name);
        Expect(Models().Has(name), "model", name);
        const WeaponKind& kind = WeaponKind::Of(type);
        // A melee weapon is asked for its hit sound alone; the columns below concern bullets and
        // reloading.
        if (kind.weaponFamilyType == WeaponFamilyType::Melee) {
            ExpectSoundGroup(kind.sfxHitName);
            continue;
        }
        ExpectTemplate(kind.bulletPrefabName);
        // These columns may be left empty, which means that there is nothing to look up. The
        // bullet's template above has no such exception.
        for (const std::string* group : {&kind.sfxShootName, &kind.sfxShootSecondaryName, &kind.hitSfxName}) {
            if (!group->empty()) ExpectSoundGroup(*group);
        }
        for (const std::string* effect : {&kind.sfxReloadStartName, &kind.sfxReloadEndName}) {
            if (!effect->empty()) ExpectSoundEffect(*effect);
        }
        if (!kind.hitVfxName.empty()) ExpectEffect(kind.hitVfxName);
    }
    // Their portraits look for the model only when they are drawn.
    for (const ArmorType armor : EnumValues<ArmorType>())
        Expect(Models().Has(EnumName(armor)), "model", EnumName(armor));
    // The template's name is put together, for example "LegendaryItemVfx" for Legendary.
    for (const ItemQuality quality : EnumValues<ItemQuality>()) ExpectTemplate(EnumName(quality) + "ItemVfx");
    for (const PetType pet : EnumValues<PetType>()) ExpectTemplate(EnumName(pet));
    EXPECT_THAT(missing, IsEmpty());
}

// The search below finds a name only where it is written at its call; these are kept in tables beside it.
TEST_F(AssetNames, EveryNameThatTheCombatantsKeepInATableExists) {
    for (const std::string_view name : {"Blood", "BloodOnHit", "Burning", "Frost", "Poisoned", "FireBulletEnhance",
                                        "FrostBulletEnhance", "PoisonBulletEnhance", "ElectricBulletEnhance",
                                        "ExplosiveBulletEnhance", "ZoneInteractPopUp", "TurretInteractPopUp"}) {
        ExpectTemplate(name);
    }
    for (const std::string_view name : {"LightningTrail", "ExplosionBullet", "HM47Explosion", "Impact_Bazooka"})
        ExpectEffect(name);
    for (const std::string_view name : {"FireStatus", "FrostStatus", "PoisonStatus"}) ExpectSoundEffect(name);
    EXPECT_THAT(missing, IsEmpty());
}

// The pool keeps one queue per name, whichever list the object came from.
TEST_F(AssetNames, ANameInBothTheGeneralAndTheEffectListsIsOneTemplate) {
    for (const auto& [name, general] : gameplay->prefabs) {
        if (gameplay->vfxs.Has(name)) {
            // The addresses are compared, so two templates that merely look alike do not pass.
            // With one shared queue, an object from one list could otherwise be handed out for the
            // other.
            Expect(&general.Prototype() == &gameplay->vfxs[name].Prototype(), "template unlike its effect", name);
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(AssetNames, EverySoundThatAClipEventCallsForIsInTheTable) {
    for (const std::string& set : ClipSets().Names()) {
        for (const auto& clip : ClipSets().Find(set)->clips) {
            for (const auto& event : clip->events) {
                // Events without the prefix do not name a sound and are passed over. What follows
                // the prefix is the name in the table.
                if (event.name.starts_with(Boss::soundEventPrefix)) {
                    ExpectSoundEffect(event.name.substr(Boss::soundEventPrefix.size()));
                }
            }
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(AssetNames, EveryUltimateHasItsRowIconAndPreviewWithItsShow) {
    const auto& abilities = RootManager::contentManager->ultimatesData.availableUltimateAbilities;
    for (const PlayerUltiType type : EnumValues<PlayerUltiType>()) {
        if (type == PlayerUltiType::None) continue;
        // The row is found by its type and not by its position, so the order of the rows does not
        // matter.
        const auto ability = std::ranges::find(abilities, type, &UltimateAbility::abilityType);
        Expect(ability != abilities.end(), "ultimate row", EnumName(type));
        // With no row there is neither icon nor show to check, and the iterator must not be
        // followed.
        if (ability == abilities.end()) continue;
        Expect(bool(ability->abilityIcon), "ultimate icon", EnumName(type));
        // A preview asks for its show, and for the effects and models of that as it plays; a missing one is logged,
        // which fails the test.
        Instantiate(ability->effectVfx, {.parent = &Gui().node()});
    }
    // The previews all play together. They need this time to ask for their effects and models,
    // which they do while playing and not when they are created.
    RunSeconds(3);
    EXPECT_THAT(missing, IsEmpty());
}

/// A name written in the code, as a string literal.
struct NameInCode {
    std::string file;
    std::string name;
};

// The whole text is kept, because the search goes through every file once for each place in the
// table.
struct SourceFile {
    std::string name;
    std::string text;
};

// Reads the sources under "src" in the program's folder. A file that cannot be read counts as
// empty and so yields no names.
std::vector<SourceFile> Sources() {
    const std::filesystem::path folder = files::ProgramFolder() / "src";
    std::vector<SourceFile> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // The path is kept relative to the source folder, to be shown in the report.
            sources.push_back(
                {entry.path().lexically_relative(folder).string(), files::Read(entry.path()).value_or("")});
        }
    }
    return sources;
}

/// Where the name is written: right after `opening`, or with `isSecond` as the second argument of the call that
/// `opening` begins. Inside a `<sprite` tag the name ends at its quote.
struct Place {
    // The text is searched for as it stands, so an opening that ends in a quote puts the name in
    // the first argument.
    std::string_view opening;
    bool isSecond = false;
};

/// Every whole string literal at that place. A literal that only begins a name which is put together does not count,
/// nor does a format's placeholder.
std::vector<NameInCode> NamesAt(const std::vector<SourceFile>& sources, Place place) {
    const bool isTag = place.opening.starts_with('<');
    std::vector<NameInCode> found;
    for (const auto& [file, text] : sources) {
        // The match is plain text and not a parsed call, so an opening is also found at the end of
        // a longer function name. Starting again one character on keeps later calls from being
        // missed.
        for (std::size_t at = text.find(place.opening); at != std::string::npos;
             at = text.find(place.opening, at + 1)) {
            std::size_t start = at + place.opening.size();
            if (place.isSecond) {
                // The first argument must be plain: a quote or a parenthesis before the comma
                // rules the call out, since the comma might then belong to something nested.
                const std::size_t comma = text.find(", ", start);
                if (comma == std::string::npos || text.find_first_of("\"()", start) < comma) continue;
                if (text[comma + 2] != '"') continue;
                // Skips the comma, the space and the quote. In Icon(row, "Coin") the comma is at 8
                // and the quote at 10, so the name starts at 11.
                start = comma + 3;
            }
            // The backslash ends the name too, because a tag inside an ordinary literal has its
            // closing quote escaped.
            const std::size_t end = text.find_first_of("\"\\", start);
            // Drops a literal that is unfinished, empty or begins with a placeholder.
            if (end == std::string::npos || end == start || text.compare(start, 2, "{}") == 0) continue;
            // A closing quote followed by one of these characters ends the argument. In "Boss" +
            // name a space follows, so that beginning is not taken for a name. At the very end of
            // the text the next character reads as a null, which is not in the list either.
            const bool isWhole =
                text[end] == '"' && std::string_view(")]},;").find(text[end + 1]) != std::string_view::npos;
            if (isTag || isWhole) found.push_back({file, text.substr(start, end - start)});
        }
    }
    return found;
}

TEST_F(AssetNames, EveryNameWrittenInTheCodeExists) {
    using Check = std::function<bool(const std::string&)>;
    // The checks share one signature so that the table below can pair any of them with a place.
    // Some ask the fixture's tables, the others the global libraries.
    const Check isTemplate = [&](const std::string& name) { return gameplay->prefabs.Has(name); };
    const Check isEffectTemplate = [&](const std::string& name) { return gameplay->vfxs.Has(name); };
    const Check isSoundEffect = [&](const std::string& name) { return sounds->sfxClips.contains(name); };
    const Check isSoundGroup = [&](const std::string& name) { return sounds->gunShotSounds.contains(name); };
    const Check isBossSound = [&](const std::string& name) { return sounds->mainSounds.contains(name); };
    const Check isSound = [](const std::string& name) { return Sounds().Has(name); };
    const Check isEffect = [](const std::string& name) { return Effect::Library().Has(name); };
    const Check isModel = [](const std::string& name) { return Models().Has(name); };
    const Check isSprite = [](const std::string& name) { return Sprite::Exists(name); };
    // The pool is asked for objects of both lists, so a name passes if either has it.
    const Check isPooled = [&](const std::string& name) { return isTemplate(name) || isEffectTemplate(name); };
    // Pairs each way of writing a name with the list that must hold it. A new helper that takes an
    // asset name needs a row here, or the names in its calls go unchecked. The tags come in two
    // spellings, with plain and with escaped quotes.
    const std::pair<Place, Check> places[] = {
        {{"prefabs[\""}, isTemplate},
        {{"Spawn(\""}, isTemplate},
        {{"SpawnInGameBoss(\""}, isTemplate},
        {{"PlaceField(\""}, isTemplate},
        {{"FromPool(\""}, isTemplate},
        {{"StrikeTogether(", true}, isTemplate},
        {{"StrikeInTurn(", true}, isTemplate},
        {{"StrikeWide(", true}, isTemplate},
        {{"vfxs[\""}, isEffectTemplate},
        {{"SpawnVfx(\""}, isEffectTemplate},
        {{"MarkSummons(", true}, isEffectTemplate},
        {{"poolController->Get(\""}, isPooled},
        {{"PlaySfx(\""}, isSoundEffect},
        {{"Celebrate(", true}, isSoundEffect},
        {{"PlayGunShotSound(\""}, isSoundGroup},
        {{"PlayBossSound(\""}, isBossSound},
        {{"RunEngine(\""}, isBossSound},
        {{"sound = \""}, isSound},
        {{"AddSound(", true}, isSound},
        {{"ParticleEffect>(\""}, isEffect},
        {{"CardEffect(\""}, isEffect},
        {{"AddEffect(", true}, isEffect},
        {{"AddMuzzle(", true}, isEffect},
        {{"AddSparkle(", true}, isEffect},
        {{"UiParticles::AddTo(", true}, isEffect},
        {{"AddModel(", true}, isModel},
        {{"AddPiece(", true}, isModel},
        {{"AddFacingModel(", true}, isModel},
        {{"AddFloorFitting(", true}, isModel},
        {{"AddTurningModel(", true}, isModel},
        {{"Sprite(\""}, isSprite},
        {{"Icon(", true}, isSprite},
        {{"AddSprite(", true}, isSprite},
        {{"Pill(", true}, isSprite},
        {{"icon = \""}, isSprite},
        {{"<sprite name=\""}, isSprite},
        {{"<sprite name=\\\""}, isSprite},
        {{"<sprite=\""}, isSprite},
        {{"<sprite=\\\""}, isSprite},
    };
    const std::vector<SourceFile> sources = Sources();
    // Counts the names found, present or not, for the check after the loop.
    int names = 0;
    for (const auto& [place, exists] : places) {
        for (const auto& [file, name] : NamesAt(sources, place)) {
            ++names;
            // The file is part of the entry, so a name missing in two files is reported for both.
            if (!exists(name)) missing.insert(fmt::format("{}: \"{}\" in {}", file, name, place.opening));
        }
    }
    // With no sources to search there would be nothing missing either, and the test would pass
    // without checking anything.
    EXPECT_GT(names, 200) << "the sources were not found";
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
