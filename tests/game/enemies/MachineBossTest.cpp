/*
 * Plays the boss levels of the tank, the defense system and the helicopter, and checks when each
 * attack comes, what it costs the player, and what a death, a revive or a pause leaves behind.
 * Enter has to run before anything asks for the boss or the time: it starts the level, sets the
 * clock that FightTime reads and waits out the introduction. Losses add up until
 * HeroBar().SetMaxHp(heroHp) refills the player, so the place of each refill decides which hits a
 * later HpLost counts. The MidAttack tests put five such scenarios through seven moments of the
 * fights.
 */
#include "ArenaTest.h"
#include "drive/Aiming.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/LineRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/combat/projectiles/Laser.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/machines/DefenseSystemBossController.h"
#include "game/enemies/machines/HeliBossController.h"
#include "game/enemies/machines/TankBossController.h"
#include "game/run/CameraManager.h"
#include "game/run/loot/CoinMagnetController.h"
#include "game/run/loot/GroundInteractableController.h"
#include "game/run/loot/LootController.h"

namespace {

using Phase = DefenseSystemBossController::PhaseState;
constexpr int tankLevel = 1, defenseLevel = 2, heliLevel = 3;
/// Within sight of the boss, but outside the lanes of its guns and lasers.
constexpr Vec3 flank{8.5f, 0, 0};

class MachineBossTest : public ArenaTest {
protected:
    /// A pause from now on holds the view's shake where it is, for a second at least.
    void ExpectAPauseToHoldTheShake(const VirtualCamera& view) {
        // The game is still paused on return, so a caller that wants to see the shake end has to
        // lift the pause itself.
        GameplayManager::PauseGame(true);
        RunFrames(1);
        const float held = view.amplitudeGain;
        // Without this a shake that had already died out would pass, as zero stays equal to zero.
        EXPECT_GT(held, 0);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(view.amplitudeGain, held);
    }

    /// Returns when the introduction is over, with the same tough player.
    template <class Kind = MachineBoss>
    Kind& Enter(int level) {
        Levels().StartBossLevel(level);
        // Taken before the introduction, so every time that FightTime gives includes it.
        enteredAt = Time::Now();
        RunFrames(3);
        SecondsUntil([] { return Gameplay().IsInGame(); });
        MakeHeroTough();
        // The search result is dereferenced unchecked, so Kind has to be the class of that level's
        // boss or a base of it, as the default is.
        return *Gameplay().world->FindInChildren<Kind>();
    }

    float FightTime() const { return Time::Now() - enteredAt; }
    static bool AreLasersOn() { return Gameplay().world->FindInChildren<Laser>() != nullptr; }
    static Vec3 PlaceOf(const Ref<DangerZoneController>& warning) { return Flat(warning->node().Position()); }

    // Returns at once if that many warnings already lie there. Whoever waits for a new attack must
    // first let the warnings of the last one go.
    void AwaitWarnings(std::size_t count, double limit = 10) {
        SecondsUntil([=] { return Warnings().size() >= count; }, limit);
    }
    /// Puts the player on the outermost warning's far rim, where no other reaches.
    static void StepIntoOneWarning() {
        const auto warnings = Warnings();
        const auto outermost = std::ranges::max(warnings, {}, [](auto& warning) { return PlaceOf(warning).x; });
        // The 0.1 m keeps the player just inside the rim: a warning at x = 3 with a radius of 2.75
        // puts him at 5.65. There must be a warning, since the maximum of an empty list is
        // undefined.
        MoveHero(PlaceOf(outermost) + axis::right * (RadiusOf(*outermost) - 0.1f));
    }
    void RunUnharmed(double seconds) {
        // The condition never holds, so the whole time is run; it is there to refill the player at
        // every check, which keeps him alive and wipes out the losses.
        game.RunUntil(seconds, [] {
            HeroBar().SetMaxHp(heroHp);
            return false;
        });
    }

    float enteredAt = 0;
};

TEST_F(MachineBossTest, ItsEngineIsHeardUntilItsLevelIsLeft) {
    const auto& engineSound = RootManager::audioManager->node().Get<AudioSource>();
    Enter(tankLevel);
    EXPECT_TRUE(engineSound.IsPlaying());
    Levels().OnChapterEnd(false);
    RunFrames(3);
    EXPECT_FALSE(engineSound.IsPlaying());
}

TEST_F(MachineBossTest, TheTankShellsWhereThePlayerStood) {
    const auto& tank = Enter<TankBossController>(tankLevel);
    AwaitWarnings(1);
    EXPECT_NEAR(FightTime(), 5.25f, 0.1f);
    EXPECT_TRUE(tank.lineRenderer->IsEnabled());
    EXPECT_FLOAT_EQ(RadiusOf(*Warnings()[0]), 2.75f);
    EXPECT_NEAR(NextDamage(), 0.35f * heroHp, 0.01f);
    EXPECT_NEAR(FightTime(), 6.15f, 0.15f);

    // The first shell's warning must be gone by its hit, or this wait would end at once, near 6.15
    // s instead of 7.15 s.
    AwaitWarnings(1);
    EXPECT_NEAR(FightTime(), 7.15f, 0.15f);
    // He steps 3.5 m aside, beyond the shell's radius of 2.75 m. A shell lands about 0.9 s after
    // its warning, so 1.2 s is enough to see it miss, and the total stays at the first hit's 0.35.
    MoveHero({3.5f, 0, 0});
    RunSeconds(1.2);
    EXPECT_NEAR(HpLost(), 0.35f * heroHp, 0.01f);
}

TEST_F(MachineBossTest, AnEngineIsHeardOnlyWhileItsBossAndThePlayerLive) {
    const AudioSource& engine = RootManager::audioManager->node().Get<AudioSource>();
    MachineBoss& tank = Enter(tankLevel);
    EXPECT_TRUE(engine.IsPlaying());
    Hero().actor->HandleDeath();
    RunSeconds(1);
    EXPECT_FALSE(engine.IsPlaying());
    Gameplay().Revive();
    RunFrames(2);
    EXPECT_TRUE(engine.IsPlaying());
    // One point more than full health, so that the hit kills whatever the boss has left.
    tank.actor->GetHit(tank.maxHp + 1);
    RunSeconds(1);
    EXPECT_FALSE(engine.IsPlaying());
}

// The options screen writes the switch at once; its popup holds the fight but not the sound.
TEST_F(MachineBossTest, TheMusicSwitchSilencesAnEngineAndBringsItBack) {
    const AudioSource& engine = RootManager::audioManager->node().Get<AudioSource>();
    Enter(tankLevel);
    // The switch is all that the test changes between the checks: boss and player live on and the
    // game is not paused, so nothing else accounts for the silence.
    RootManager::uiManager->options.musicOn = false;
    RunFrames(2);
    EXPECT_FALSE(engine.IsPlaying());
    RootManager::uiManager->options.musicOn = true;
    RunFrames(2);
    EXPECT_TRUE(engine.IsPlaying());
}

TEST_F(MachineBossTest, TheDefenseSystemBurnsThenBombsThenSweeps) {
    const auto& boss = Enter<DefenseSystemBossController>(defenseLevel);
    AwaitWarnings(2);
    EXPECT_NEAR(FightTime(), 6, 0.1f);
    StepIntoOneWarning();
    EXPECT_NEAR(SecondsUntil([] { return Hero().actor->HasEffect(BulletEffect::Fire); }), 1.35f, 0.1f);

    MoveHero({-flank.x, 0, -5});
    SecondsUntil([&] { return boss.phaseState == Phase::RocketRain; });
    AwaitWarnings(4);
    EXPECT_NEAR(FightTime(), 11, 0.2f);
    HeroBar().SetMaxHp(heroHp);
    StepIntoOneWarning();
    EXPECT_NEAR(NextDamage(1), 0.2f * heroHp, 0.01f);

    // Sits out the rest of the rain with refills, so that none of its rockets weighs on the
    // laser's count.
    RunUnharmed(3.3);
    SecondsUntil([&] { return boss.phaseState == Phase::Laser; });
    EXPECT_NEAR(FightTime(), 15.5f, 0.3f);
    // Both beams cross the middle in each pass; neither reaches the flank.
    MoveHero({0, 0, 4});
    HeroBar().SetMaxHp(heroHp);
    const Vec3 marked = boss.laserGroundDangerZone->node().Position();
    EXPECT_NEAR(NextDamage(), 0.1f * heroHp, 0.01f);
    EXPECT_EQ(boss.laserGroundDangerZone->node().Position(), marked);
    // The first pass has to be seen to end. Otherwise the wait for lasers below would be met by
    // the same pass, and the second would go unwatched.
    SecondsUntil([] { return !AreLasersOn(); });
    MoveHero(flank);
    SecondsUntil(AreLasersOn);
    SecondsUntil([&] { return boss.phaseState == Phase::Sentry; });
    // There has been no refill since before the first pass: two beams at 0.1 each make 0.2, so the
    // second pass, watched from the flank, cost nothing.
    EXPECT_NEAR(HpLost(), 0.2f * heroHp, 0.01f);
    EXPECT_FLOAT_EQ(boss.actor->hpBarController->UniformHp(), 1);
}

TEST_F(MachineBossTest, ARocketRainNeverFiresFromTheLastPointOfEitherSide) {
    auto& boss = Enter<DefenseSystemBossController>(defenseLevel);
    MoveHero(flank);
    const std::array sides{&boss.launchPointsLeft, &boss.launchPointsRight};
    std::array<std::vector<bool>, 2> fired{std::vector<bool>(sides[0]->size()), std::vector<bool>(sides[1]->size())};
    // A launch point plays only for a moment, so it is looked at on every check and, once seen
    // playing, stays noted.
    const auto noteFired = [&] {
        for (int side = 0; side < 2; ++side) {
            for (std::size_t i = 0; i < fired[side].size(); ++i) {
                fired[side][i] = fired[side][i] || sides[side]->at(i)->IsPlaying();
            }
        }
    };
    for (int phase = 0; phase < 2; ++phase) {
        SecondsUntil([&] { return boss.phaseState == Phase::RocketRain; }, 20);
        game.RunUntil(6, [&] {
            HeroBar().SetMaxHp(heroHp);
            noteFired();
            return boss.phaseState != Phase::RocketRain;
        });
    }
    for (const std::vector<bool>& side : fired) {
        EXPECT_FALSE(side.back());
        // A rain that fired nothing would satisfy the check above, so each side must also have
        // used at least two points.
        EXPECT_GE(std::ranges::count(side, true), 2);
    }
}

TEST_F(MachineBossTest, ALaserPassThatFellDueWhileThePlayerWasDeadFollowsTheRevive) {
    const auto& boss = Enter<DefenseSystemBossController>(defenseLevel);
    SecondsUntil([&] { return boss.phaseState == Phase::RocketRain; });
    Hero().actor->HandleDeath();
    SecondsUntil([&] { return boss.phaseState == Phase::Laser; });
    // The phase changes even while the player is dead, but its pass is held back. The 1.5 s
    // outlast the 1 s that the lasers take after the revive, so a pass that ignored his death
    // would show here.
    EXPECT_FALSE(game.RunUntil(1.5, AreLasersOn));
    Gameplay().Revive();
    EXPECT_NEAR(SecondsUntil(AreLasersOn), 1, 0.1f);
}

TEST_F(MachineBossTest, AnIncendiaryLandsAndBurnsAfterItsBossIsGone) {
    auto& boss = Enter(defenseLevel);
    AwaitWarnings(2);
    StepIntoOneWarning();
    DestroyNow(boss.node());
    // Destroying the node goes round HandleDeath, so the list of foes is emptied by hand. The boss
    // reference is dangling from here on.
    Gameplay().enemies.clear();
    SecondsUntil([] { return Hero().actor->HasEffect(BulletEffect::Fire); });
    SecondsUntil([] { return !Gameplay().world->FindInChildren<GroundInteractableController>(); }, 4.2);
}

TEST_F(MachineBossTest, TheHelicopterStrafesShellsAndFiresRocketsFromAbove) {
    const auto& heli = Enter<HeliBossController>(heliLevel);
    MoveHero({1.9f, 0, 0});
    EXPECT_NEAR(NextDamage(), 0.035f * heroHp, 0.01f);
    EXPECT_NEAR(FightTime(), 5.15f, 0.1f);

    MoveHero(flank);
    SecondsUntil([&] { return heli.frontGunLineRenderer->IsEnabled(); });
    HeroBar().SetMaxHp(heroHp);
    // Wherever the strafe takes the gun, the player stays on its line.
    SecondsUntil([&] {
        MoveHero(Flat(Lerp(heli.frontGunLineRenderer->points[0], heli.frontGunLineRenderer->points[1], 0.55f)));
        return HpLost() > 0;
    });
    EXPECT_NEAR(HpLost(), 0.07f * heroHp, 0.01f);

    MoveHero(flank);
    SecondsUntil([&] { return heli.posState == HeliBossController::HeliState::Airborne; }, 15);
    // That is 17.25 s into the fight. The landing checked below is due at 5 + 14 + 6.5 = 25.5 s.
    EXPECT_NEAR(FightTime(), 5 + 7 * 1.75f, 0.3f);
    MoveHero({});
    AwaitWarnings(6);
    const float spreads[] = {0.5f, 1.5f, 3, 4, 4, 4};
    for (int i = 0; i < 6; ++i) {
        const Vec3 spot = PlaceOf(Warnings()[i]);
        // The player stands at the origin, so a spot's coordinates are its offsets from him. The
        // bound holds for each axis by itself: a fourth rocket at (3, 3) passes with its limit of
        // 4, though it is 4.2 m away.
        EXPECT_LE(std::max(std::abs(spot.x), std::abs(spot.z)), spreads[i]);
    }
    HeroBar().SetMaxHp(heroHp);
    EXPECT_NEAR(NextDamage(), 0.25f * heroHp, 0.01f);

    MoveHero(flank);
    RunUnharmed(4.5);
    SecondsUntil([&] { return heli.posState == HeliBossController::HeliState::Grounded; });
    EXPECT_NEAR(FightTime(), 5 + 8 * 1.75f + 6.5f, 0.4f);
    EXPECT_NEAR(heli.node().Position().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(heli.actor->hpBarController->UniformHp(), 1);
}

// The blast that ends a machine shakes the view in game time, so that a pause holds the shake where it is.
TEST_F(MachineBossTest, ABossBlowsApartWithAShakeThatAPauseHolds) {
    MachineBoss& boss = Enter(tankLevel);
    const VirtualCamera& view = RootManager::cameraManager->Camera(CameraState::Default);
    boss.actor->GetHit(boss.maxHp + 1);
    SecondsUntil([&] { return view.amplitudeGain > 0; }, 0.2);
    RunSeconds(0.1);
    ExpectAPauseToHoldTheShake(view);
    GameplayManager::PauseGame(false);
    RunSeconds(1);
    EXPECT_EQ(view.amplitudeGain, 0);
}

// So does the tank's shot, which comes 0.15 s before its shell lands.
TEST_F(MachineBossTest, TheTanksShotShakesTheViewInGameTime) {
    Enter(tankLevel);
    const VirtualCamera& view = RootManager::cameraManager->Camera(CameraState::Default);
    SecondsUntil([&] { return view.amplitudeGain > 0; }, 8);
    // About 0.1 s before the shell lands, so the shake that is held is the shot's own.
    RunSeconds(0.05);
    ExpectAPauseToHoldTheShake(view);
}

// The boss of a boss level pays 10 to 19 diamonds, 3 to 9 weapon essence and two or three pieces of armour of rare
// quality or better, says that the challenge is done, and the run is won four seconds after its death.
TEST_F(MachineBossTest, ItsDeathPaysDiamondsEssenceAndFineArmourAndWinsTheRunLater) {
    MachineBoss& boss = Enter(tankLevel);
    Hero().coinMagnet->shouldAbsorbEverywhere = false;
    // Rules out the chance drops of these kinds, so that what is counted is the boss's fixed pay.
    boss.goldChance = boss.diamondChance = boss.weaponEssenceChance = 0;
    const auto count = [](std::string_view tag) {
        return std::ranges::count(Gameplay().world->Children(), tag, &Node::Tag);
    };
    boss.actor->GetHit(boss.maxHp + 1);
    const float diedAt = Time::Now();
    RunFrames(2);
    EXPECT_TRUE(Gameplay().isBossDead);
    EXPECT_TRUE(IsTextVisible("Challenge Completed!"));
    // Until the pickups may be picked up, and are tagged for it.
    RunSeconds(0.5);
    EXPECT_THAT(count("PremiumCoin"), testing::AllOf(testing::Ge(10), testing::Le(19)));
    EXPECT_THAT(count("WeaponEssence"), testing::AllOf(testing::Ge(3), testing::Le(9)));
    const auto loot = Gameplay().world->FindAllInChildren<LootController>();
    EXPECT_THAT(loot.size(), testing::AllOf(testing::Ge(2), testing::Le(3)));
    for (const Ref<LootController>& piece : loot) {
        EXPECT_THAT(piece->itemType,
                    testing::AnyOf(ItemType::Vest, ItemType::Pants, ItemType::Helmet, ItemType::Boots));
        EXPECT_THAT(piece->quality, testing::AnyOf(ItemQuality::Rare, ItemQuality::Epic, ItemQuality::Legendary));
    }
    SecondsUntil([] { return Gameplay().gameState == GameState::WinStage; });
    EXPECT_NEAR(Time::Now() - diedAt, 4, 0.05f);
}

struct Attack {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    int level;
    /// Into the fight.
    float seconds;
};

class MidAttack : public MachineBossTest, public testing::WithParamInterface<Attack> {
protected:
    MachineBoss& EnterMidAttack() {
        MachineBoss& boss = Enter(GetParam().level);
        // The moment is given on FightTime's clock, so what the introduction took is subtracted:
        // if it ended at 4 s, an attack at 17.3 s leaves 13.3 s to run. The moment must therefore
        // lie after the introduction.
        RunUnharmed(GetParam().seconds - FightTime());
        return boss;
    }
};

TEST_P(MidAttack, ABossKilledInItLeavesNothingBehindAndTheRunIsWon) {
    const Ref<MachineBoss> boss = EnterMidAttack();
    // Copied before the blow, because the boss's own list goes with it; the references can then
    // show that every piece is gone.
    const std::vector<Ref<ModelRenderer>> pieces = boss->actor->renderer;
    boss->actor->GetHit(boss->maxHp + 1);
    RunFrames(2);
    EXPECT_FALSE(AreLasersOn());
    EXPECT_FALSE(boss->invisWall);
    RunSeconds(3.5);
    EXPECT_FALSE(boss);
    EXPECT_TRUE(std::ranges::none_of(pieces, &Ref<ModelRenderer>::Get));
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(HpLost(), 0);
    SecondsUntil([] { return Gameplay().gameState == GameState::WinStage; }, 1);
}

// Whatever glowed in the attack, every piece lies charred alike.
TEST_P(MidAttack, ABossKilledInItFallsIntoPiecesAllOfOneShade) {
    MachineBoss& boss = EnterMidAttack();
    const std::vector<Ref<ModelRenderer>> pieces = boss.actor->renderer;
    boss.actor->GetHit(boss.maxHp + 1);
    // The pieces must still exist when they are read below; by about 3.5 s after the death they
    // are gone.
    RunSeconds(1);
    for (const Ref<ModelRenderer>& piece : pieces) {
        EXPECT_EQ(piece->material.emission, pieces.front()->material.emission) << piece->node().name;
        EXPECT_EQ(piece->material.tint, pieces.front()->material.tint) << piece->node().name;
    }
}

TEST_P(MidAttack, TheFightGoesOnAfterAReviveInItAndTheChapterIsLeftAlone) {
    const auto chapterBefore = game.Get(PlayerPreferences::CHAPTER_PROGRESS);
    EnterMidAttack();
    Hero().actor->HandleDeath();
    RunSeconds(4);
    Gameplay().Revive();
    RunSeconds(3.1);
    HeroBar().SetMaxHp(heroHp);
    NextDamage(15);
    EXPECT_EQ(game.Get(PlayerPreferences::CHAPTER_PROGRESS), chapterBefore);
}

TEST_P(MidAttack, APauseInItHoldsTheBossAndItsShotsAndTheFightGoesOnAfter) {
    const MachineBoss& boss = EnterMidAttack();
    const Vec3 place = boss.node().Position();
    const std::size_t warnings = Warnings().size();
    GameplayManager::PauseGame(true);
    Gameplay().gameState = GameState::LevelMenu;
    // Long enough for the attack to have struck if it ran on: the tank's shell, caught at 5.6 s,
    // would land near 6.15 s.
    RunSeconds(3);
    EXPECT_EQ(HpLost(), 0);
    EXPECT_EQ(Warnings().size(), warnings);
    EXPECT_EQ(boss.node().Position(), place);

    GameplayManager::PauseGame(false);
    Gameplay().gameState = GameState::InGame;
    NextDamage(15);
}

TEST_P(MidAttack, LeavingTheRunInItTakesAllOfItAway) {
    EnterMidAttack();
    LeaveTheRun();
    EXPECT_TRUE(Anywhere<Laser>().empty());
    ExpectNothingOfTheRunLeft();
}

// Each moment falls inside its attack as timed in the tests above: the shell between its warning
// at 5.25 s and its hit at 6.15 s, the incendiaries between 6 s and the fire at 7.35 s, the
// rockets between take-off at 17.25 s and landing at 25.5 s. If a boss's timing changes, these
// have to move with it.
INSTANTIATE_TEST_SUITE_P(MachineBosses, MidAttack,
                         testing::Values(Attack{"Shell", tankLevel, 5.6f}, Attack{"Incendiaries", defenseLevel, 6.5f},
                                         Attack{"RocketRain", defenseLevel, 11.4f},
                                         Attack{"Lasers", defenseLevel, 17.3f}, Attack{"MachineGuns", heliLevel, 5.3f},
                                         Attack{"FrontGun", heliLevel, 9}, Attack{"Rockets", heliLevel, 19}),
                         [](const auto& attack) { return attack.param.name; });

}  // namespace
