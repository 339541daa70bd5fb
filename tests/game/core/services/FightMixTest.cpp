#include "drive/bot/Bot.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synthesizer.h"
#include "game/run/GameplayManager.h"
#include "support/GameTest.h"

namespace {

using synthesizer::sampleRate;

constexpr int framesPerSecond = 60;
/// In dB: an explosion may stand out of the crowd of shots and hits, but not by this much.
constexpr float muchLouder = 9;
constexpr int bouncer = 155;
constexpr std::string_view usualUltimate = R"({"UltiConfig": {"enabled": true}})";
/// A bot's life on an island of elites may end after a few dozen kills, short of the usual charge: this one fills
/// after so few that any fight calls the ultimate, and calls it again and again in a long one.
constexpr std::string_view quickUltimate = R"({"UltiConfig": {"enabled": true, "fillEnemyCount": 10}})";

/// Takes down what the speaker sends out, a frame at a time.
class Recorder : public Behaviour {
public:
    Speaker* speaker = nullptr;
    std::vector<float> heard;

    void OnFrame() override {
        const std::size_t start = heard.size();
        heard.resize(start + sampleRate / framesPerSecond);
        speaker->Record(std::span(heard).subspan(start));
    }
};

class FightMix : public GameTest {
protected:
    /// Puts the save in place first, when there is one.
    void Listen() {
        Launch();
        recorder = CreateNode("Microphone").Add<Recorder>();
        auto opened = Speaker::OpenLoopback();
        ASSERT_TRUE(opened);
        recorder->speaker = opened.get();
        Service<Audio>().UseSpeaker(std::move(opened));
        Service<Audio>().onPlay.Subscribe([this](const Sound& sound, float volume) {
            const float level = sound.loudness + 20 * std::log10(volume);
            const auto [entry, isNew] = levels.try_emplace(sound.name, level);
            entry->second = std::max(entry->second, level);
        });
    }

    void ExpectNeitherClippingNorASoundMuchLouderThanTheRest() {
        ASSERT_GT(recorder->heard.size(), static_cast<std::size_t>(60 * sampleRate));
        const auto [lowest, highest] = std::ranges::minmax(recorder->heard);
        EXPECT_LT(std::max(-lowest, highest), 1);

        std::vector<float> sorted;
        sorted.reserve(levels.size());
        for (const auto& [name, level] : levels) sorted.push_back(level);
        ASSERT_GE(sorted.size(), 10u);
        std::ranges::sort(sorted);
        const float median = sorted[sorted.size() / 2];
        for (const auto& [name, level] : levels) {
            EXPECT_LT(level, median + muchLouder) << name;
        }
    }

    /// A player of the middle of the game: the fifth island, a shotgun at that level and four pieces of armour.
    void PutAFifthIslandSave(int shotgunLevel, std::string_view config = usualUltimate) {
        Configure(config);
        Put("is_first_game", 1);
        const std::string kit = fmt::format(R"([{{"uuid": "gun", "uid": {}, "level": {}, "quality": 1}},
            {{"uuid": "vest", "uid": 201, "itemType": 1, "level": 8, "quality": 1}},
            {{"uuid": "pants", "uid": 251, "itemType": 2, "level": 6, "quality": 1}},
            {{"uuid": "boots", "uid": 300, "itemType": 3, "level": 5}},
            {{"uuid": "helmet", "uid": 351, "itemType": 4, "level": 4, "quality": 1}}])",
                                            bouncer, shotgunLevel);
        Put("player_progress",
            fmt::format(
                R"({{"talentLevel": 12, "currencyGold": 60000, "currencyEnergy": 25, "items": {0}, "equippedItems": {0},
            "chapterStatuses": [{{"difficulty": 2}}, {{"difficulty": 2}}, {{"difficulty": 2}}, {{"difficulty": 2}}, {{}}]}})",
                kit));
        Put("chapter_progress", R"({"chapter": 5, "level": 3, "hp": 455, "resource": 2000})");
    }

    void BeginAttempt(Fingers& fingers) {
        RunSeconds(3);
        ASSERT_TRUE(Bot(game, fingers).BeginAttempt());
    }

    Ref<Recorder> recorder;
    /// The loudest that each sound was asked for, in dB below full scale.
    std::map<std::string, float> levels;
};

TEST_F(FightMix, AFullFightNeitherClipsNorHasASoundMuchLouderThanTheRest) {
    Listen();
    Fingers fingers(game);
    for (int wave = 0; wave < 3; ++wave) Bot(game, fingers).Play(120, Bot::Goal::Wave);
    ExpectNeitherClippingNorASoundMuchLouderThanTheRest();
}

// The first island's last wave brings its boss, whose roars, swings and slams the early waves never play.
TEST_F(FightMix, TheFirstBossWaveNeitherClipsNorHasASoundMuchLouderThanTheRest) {
    Put("player_progress", R"({"items": [{"uuid": "gun", "uid": 150, "level": 26}],
                              "equippedItems": [{"uuid": "gun", "uid": 150, "level": 26}]})");
    Put("chapter_progress", R"({"chapter": 1, "level": 10, "hp": 300, "resource": 460})");
    Listen();
    Fingers fingers(game);
    Bot(game, fingers).Play(150, Bot::Goal::Wave);
    for (const char* sound : {"BossRoar", "BossSlam", "BossSwing"}) EXPECT_TRUE(levels.contains(sound)) << sound;
    ExpectNeitherClippingNorASoundMuchLouderThanTheRest();
}

// In the middle of the game a strong shotgun kills several enemies with one shot, so its bang and their deaths start
// together.
TEST_F(FightMix, AFightOnTheFifthIslandNeitherClipsNorHasASoundMuchLouderThanTheRest) {
    PutAFifthIslandSave(18);
    Listen();
    Fingers fingers(game);
    BeginAttempt(fingers);
    for (int wave = 0; wave < 3; ++wave) Bot(game, fingers).Play(150, Bot::Goal::Wave);
    EXPECT_TRUE(levels.contains("Shotgun"));
    ExpectNeitherClippingNorASoundMuchLouderThanTheRest();
}

// With a new shotgun and the gold to level it, the bot lasts some minutes and calls the rocket ultimate several times:
// its rockets fall one after another for seconds, on top of the shotgun's bangs and the deaths.
TEST_F(FightMix, ALongFightWithTheRocketUltimateNeitherClipsNorHasASoundMuchLouderThanTheRest) {
    PutAFifthIslandSave(1, quickUltimate);
    Listen();
    Fingers fingers(game);
    BeginAttempt(fingers);
    Bot(game, fingers).Play(420, Bot::Goal::Run);
    EXPECT_TRUE(levels.contains("UltimateRocket"));
    ExpectNeitherClippingNorASoundMuchLouderThanTheRest();
}

}  // namespace
