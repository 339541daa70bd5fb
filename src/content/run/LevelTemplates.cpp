/*
 * Registers one level prefab for each entry of the islands' source, and builds it only when that
 * prefab is asked for. The builder looks the entry up again by name, fills a `Level` with its
 * settings, places the player's and the boss's points, then adds the island, its colliders, its
 * base and its props. A fault in an entry thus comes to light when its level is built. Apart from
 * that, a check on the enemy cap goes through the same entries and counts their breakable props.
 */
#include "content/run/LevelTemplates.h"

#include <fmt/core.h>

#include "content/base/BaseBuilder.h"
#include "content/enemies/MachineBosses.h"
#include "content/run/IslandColliders.h"
#include "content/run/PropTemplates.h"
#include "engine/assets/AssetValue.h"
#include "engine/mesh/Model.h"
#include "engine/render/island/Island.h"
#include "game/run/Level.h"
#include "game/run/PrefabData.h"
#include "platform/LaunchError.h"

namespace {

void ReadDress(const AssetValue& dress, Level& level) {
    for (const auto& [walker, value] : dress.Members()) {
        auto model = value.As<std::string>();
        // Checked before the name is moved into the level, as the message still quotes it.
        if (!Models().Has(model)) value.Fail(fmt::format("there is no model \"{}\"", model));
        level.dress.emplace(walker, std::move(model));
    }
}

void BuildLevel(Node& root, const std::string& name) {
    const AssetValue& entry = *Islands().Source().Find(name);
    // Each key read below has to be listed here as well. "ground" is listed although this function
    // does not read it.
    entry.AllowOnly({"weather", "dayTime", "outfit", "boss", "bossSpot", "bossSize", "nextBossSpot", "nextBossSize",
                     "ground", "props", "base", "dress"});
    auto& level = root.Add<Level>();
    // The level's own value serves as the default, so a key that is left out changes nothing.
    // "outfit" and "bossSpot" are read without a default.
    level.weather = entry.Get("weather", level.weather);
    level.dayTime = entry.Get("dayTime", level.dayTime);
    level.playerSkinType = entry.Get<PlayerSkinType>("outfit");
    level.bossSize = entry.Get("bossSize", level.bossSize);
    if (entry.Has("dress")) ReadDress(entry["dress"], level);
    root.AddChild("PlayerPoint");
    const Vec3 bossSpot = FromGround(entry.Get<Vec2>("bossSpot"));
    root.AddChild("BossSpawnPoint", bossSpot).Add<BossSpawnPoint>();
    if (entry.Has("boss")) AddMachineBoss(root, entry.Get<MachineKind>("boss"), bossSpot);
    // One of the two keys is enough, and the other falls back on this level's boss: with
    // "nextBossSize" alone, the next boss stands on the same spot in the new size.
    // `level.bossSize` must have been read by now.
    if (entry.Has("nextBossSpot") || entry.Has("nextBossSize")) {
        level.nextBossPlace = Level::BossPlace{.spot = FromGround(entry.Get("nextBossSpot", ToGround(bossSpot))),
                                               .size = entry.Get("nextBossSize", level.bossSize)};
    }

    const IslandDefinition* island = Islands().Find(name);
    // The island is dereferenced right below, so this relies on `Fail` not returning.
    if (!island) entry.Fail("has no sound ground");
    AddIsland(root.AddChild("Island"), *island);
    AddIslandColliders(root.AddChild("Colliders"), *island);
    if (entry.Has("base")) AddBase(root, BaseLayout::Parse(entry["base"], *island));
    if (entry.Has("props")) AddProps(root, entry["props"]);
}

}  // namespace

void AddLevelTemplates(PrefabData& data) {
    for (const std::string& name : Islands().Names()) {
        // The name is captured by copy, because the builder runs after this loop is over.
        data.LevelPrefabs.emplace_back(name, [name](Node& root) { BuildLevel(root, name); });
    }
}

// Keeps the highest count and the first level that reaches it. If two levels hold 4 and 7
// breakables, `most` is 7: a cap of 7 is refused and 8 passes.
void RequireRoomForEnemies(int maxEnemyCountAtOnce) {
    int most = 0;
    std::string fullest;
    for (const std::string& name : Islands().Names()) {
        int breakables = 0;
        try {
            const AssetValue& entry = *Islands().Source().Find(name);
            if (entry.Has("props")) breakables = CountBreakables(entry["props"]);
        } catch (const AssetError&) {
            // A faulty entry is reported when its level is built; it does not stop a launch.
            continue;
        }
        if (breakables <= most) continue;
        most = breakables;
        fullest = name;
    }
    if (maxEnemyCountAtOnce > most) return;
    throw LaunchError(
        fmt::format("BalanceConfig.MaxEnemyCountAtOnce: must be above {}, as the crates and barrels of "
                    "{} count towards it and would keep out every enemy",
                    most, fullest));
}
