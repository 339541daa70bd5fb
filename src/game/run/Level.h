#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "game/combat/PlayerSkinType.h"
#include "game/run/WeatherManager.h"

/// Marks where a level's bosses appear.
class BossSpawnPoint : public Behaviour {};

/// The root of a level: its fixed points and its look. The `GameplayManager` owns it, as its world.
class Level : public Behaviour {
public:
    WeatherManager::Weathers weather{};
    WeatherManager::DayTimes dayTime{};
    PlayerSkinType playerSkinType = PlayerSkinType::Desert;
    /// The model that each zombie or elite named here wears on this island, in place of its own.
    std::map<std::string, std::string, std::less<>> dress;
    /// Where a boss rises and how large it is there, against its template, drawn and hit alike.
    struct BossPlace {
        Vec3 spot;
        float size = 1;
    };

    /// How large the last wave's boss is here: an island whose boss has less room to stand in sight makes it smaller.
    float bossSize = 1;
    /// Both are found at creation.
    Ref<Node> playerSpot;
    Ref<Node> bossSpot;
    /// The infinite wave also brings the next island's boss, which may be bigger or wider than this island's own. An
    /// island whose spot leaves that one no room in sight names another place for it.
    std::optional<BossPlace> nextBossPlace;

    /// Where the boss of the island that many chapters ahead rises here: this island's own at its spot.
    BossPlace BossPlaceFor(int chaptersAhead) const;

    void SetPlayerSkin() const;
    /// What that zombie or elite wears on this island: its dress here, or else its own model, which has its name.
    std::string_view DressOf(std::string_view walker) const;
    /// Sets up a boss level's banner and timer.
    void LevelStarted() const;
    /// Requests that come close together share one scan, which also happens in a pause.
    void UpdatePathfindingGrid();
    /// At the prices as they stand.
    static int CalculateTotalRequiredChapterResourceForFullBase();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    static void HandleBossLevel();
};
