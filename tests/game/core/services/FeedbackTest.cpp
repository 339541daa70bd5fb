#include "engine/audio/Audio.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/HapticManager.h"
#include "game/ui/GUIManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class GameSounds : public GameTest {
protected:
    void SetUp() override {
        Launch();
        RunFrames(5);  // A new level stops the boss sound.
        audio = RootManager::audioManager;
        Service<Audio>().onPlay.Subscribe(
            [this](const Sound& sound, float volume) { heard.push_back(fmt::format("{} {}", sound.name, volume)); });

        const Sound *bip = Sounds().Find("Bip"), *button = Sounds().Find("Button");
        // The volume heard is the product of the two last numbers and the caller's volume: 0.5
        // times 3 gives "Bip 1.5", and asking for a gunshot at volume 2 gives 3.
        audio->tables.sfxClips["Rare"] = {{.delayTimer = 0.2f}, bip, 0.5f, 3};
        audio->tables.gunShotSounds["Mixed"] = {{}, {bip, button}, 0.5f, 3};
    }

    Ref<AudioManager> audio;
    std::vector<std::string> heard;
};

TEST_F(GameSounds, AThrottleRunsInGameTimeAndIsNotSetWhileMuted) {
    RootManager::uiManager->options.sfxOn = false;
    audio->PlaySfx("Rare");
    audio->PlayGunShotSound("Mixed");
    EXPECT_TRUE(heard.empty());

    RootManager::uiManager->options.sfxOn = true;
    // The first call is heard, which shows that the muted one above started no delay. The three
    // rounds take 0.15 seconds of the 0.2, the second at scale 0 adds nothing, and the last 0.1
    // brings it to 0.25, so the sound may play again.
    for (int i = 0; i < 3; ++i) {
        audio->PlaySfx("Rare");
        RunSeconds(0.05);
    }
    Time::SetScale(0);
    RunSeconds(1);
    audio->PlaySfx("Rare");
    EXPECT_THAT(heard, ElementsAre("Bip 1.5"));
    Time::SetScale(1);
    RunSeconds(0.1);
    audio->PlaySfx("Rare");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GameSounds, GroupsPlayAllTheirClipsAndWrongNamesNothingButAreReported) {
    // Effects, gunshot groups and boss sounds are looked up apart, and case matters. The empty
    // name is passed over without an error, so five calls leave four messages.
    audio->PlaySfx("Mixed");
    audio->PlayGunShotSound("Rare");
    audio->PlayGunShotSound("mixed");
    audio->PlayBossSound("Mixed");
    audio->PlaySfx("");
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre("there is no sound effect \"Mixed\"", "there is no sound group \"Rare\"",
                            "there is no sound group \"mixed\"", "there is no boss sound \"Mixed\""));
    for (int i = 0; i < 30; ++i) audio->PlayGunShotSound("Mixed", 2);
    EXPECT_THAT(std::set(heard.begin(), heard.end()), ElementsAre("Bip 3", "Button 3"));
}

TEST_F(GameSounds, AnEffectIsHeardAtItsOwnPitchWhateverPitchItIsAskedFor) {
    std::vector<float> pitches;
    Service<Audio>().onPlay.Subscribe([&](const Sound& sound, float) { pitches.push_back(sound.pitch); });
    audio->PlaySfx("Button", 0.5f);
    audio->PlaySfx("Button", 2);
    const float own = Sounds().Find("Button")->pitch;
    EXPECT_THAT(pitches, ElementsAre(own, own));
}

TEST_F(GameSounds, OneBossSoundPlaysAtATimeAndCountsAsMusic) {
    RootManager::uiManager->options.musicOn = false;
    audio->PlayBossSound("Heli");
    RootManager::uiManager->options.musicOn = true;
    RootManager::uiManager->options.sfxOn = false;
    audio->PlayBossSound("Tank");
    // Tank still holds the place after five seconds, so Heli is refused until StopMusic ends the
    // boss sound along with the music.
    RunSeconds(5);
    audio->PlayBossSound("Heli");
    EXPECT_THAT(heard, ElementsAre("Tank 1"));
    audio->StopMusic("InGame");
    audio->PlayBossSound("Heli");
    EXPECT_THAT(heard, ElementsAre("Tank 1", "Heli 1"));
}

using GameHaptics = GameTest;

TEST_F(GameHaptics, FollowTheOptionOnceTold) {
    int buzzes = 0;
    game.settings.haptics.motor = [&](float, int) { ++buzzes; };
    Launch();
    HapticManager& haptics = *RootManager::hapticManager;
    RootManager::uiManager->options.hapticsOn = false;
    // The option is taken over only in UpdateState, so switching it back on below has no effect
    // until the next call.
    haptics.UpdateState();
    RootManager::uiManager->options.hapticsOn = true;
    haptics.Haptic(HapticPattern::LightImpact);
    EXPECT_EQ(buzzes, 0);
    haptics.UpdateState();
    haptics.Haptic(HapticPattern::LightImpact);
    EXPECT_EQ(buzzes, 1);
}

}  // namespace
