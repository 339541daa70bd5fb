#include "engine/nav/NavGrid.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/PlayerParts.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/services/PoolController.h"
#include "game/enemies/Enemy.h"
#include "game/run/CameraManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/run/waves/WaveController.h"
#include "game/run/world/WorldController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

/// Enemies come from the far end, so more of the grid lies ahead of the start than behind it.
constexpr Vec3 gridLead{0, 0, 9};
constexpr float firstScanDelay = 0.5f;
constexpr float menuCameraSettleSeconds = 1.5f;

constexpr float playerBarScale = 1.5f;

}  // namespace

void GameplayManager::SetupGame(int chapter, const ChapterProgress& progress, std::optional<int> bossLevel) {
    CreateWorld(chapter, bossLevel);
    CreatePlayer();
    GUIManager& ui = *RootManager::uiManager;
    ui.UpdateHeader();
    // The inventory's arrow compares with what the character wears, and the menu that comes back after a run asked
    // before there was one.
    ui.UpdateFooterBadges();
    AimCamerasAtPlayer();

    upgradeUi->ResetUpgradeLevels();
    isBossDead = false;
    waveController->AdjustNextEnemyCount();
    waveController->AdjustCurrentWaveUI();
    UpdateGameFromProgress(progress);
    if (isInfiniteWaveActive()) HandleNextLevelExp();

    const bool hasBoss = std::ranges::any_of(enemies, [](const Ref<CharActor>& actor) { return actor->enemy->isBoss; });
    ui.topPanelController->SwitchTopBar(hasBoss ? TopBarState::BossHp : TopBarState::XpBar);
}

void GameplayManager::CreateWorld(int chapter, std::optional<int> bossLevel) {
    const std::string name = bossLevel ? fmt::format("BossLevel{}", *bossLevel) : fmt::format("Chapter{}", chapter);
    world = Instantiate(levelPrefabs[name]);
    levelSettings = world->Get<Level>();
    waveController = world->Add<WaveController>();
    CollectBase();
    // Before anything in the level starts: it ends the last boss's sound, and must not end that of a new one.
    RootManager::weatherManager->SetLevelMood({levelSettings->weather}, levelSettings->dayTime);

    grid->layout.center = levelSettings->playerSpot ? levelSettings->playerSpot->Position() + gridLead : Vec3(0);
    CallAfter(levelSettings, [level = levelSettings] { level->UpdatePathfindingGrid(); }, firstScanDelay);
}

void GameplayManager::CreatePlayer() {
    isPlayerMade = false;
    const Vec3 position = levelSettings->playerSpot ? levelSettings->playerSpot->Position() : Vec3(0);
    player = Spawn("Player", position).Get<Player>();
    player->ammoDisplay = Instantiate<AmmoDisplayController>(prefabs["AmmoDisplay"], {.parent = world.Get()});
    player->rangeArea = Instantiate<RangeArea>(prefabs["RangeArea"], {.parent = &player->node()});
    AddHpBar(CharActor::INITIAL_PLAYER_HP, colors::green, *player->actor, PLAYER_BAR_HEIGHT);

    player->node().SetEulerAngles({0, 180, 0});
    player->actor->stats.AddActorAbility(ActorAbilityType::AttackWhileMove);
    player->movement->underCircle->SetActive(false);
    player->equipment->EquipItemsIfNecessary();
    player->rigidbody->SetKinematic(true);
    player->coinMagnet->shouldAbsorbEverywhere = RemoteConfigsLoader::GameFlowConfig().isAutoLootActive;
    RootManager::talentManager->ApplyAllPlayerTalents();

    HPBarController& bar = *player->actor->hpBarController;
    bar.AddToMaxHp(PlayerMaxHpBonus(), true);
    bar.UpdateScale(playerBarScale);
    bar.SetVisibility(false);
    playerFinalMaxHp = bar.maxHp;
    isPlayerMade = true;
    CreateSavedPets();
}

void GameplayManager::PlayerEquipmentChanged() {
    // Behind the menu the maximum is the one that the next launch makes from the save. In a run a piece adds only its
    // own hit points.
    if (isPlayerMade && gameState == GameState::MainMenu) SettlePlayerMaxHp();
    OnPlayerEquipmentChanged.Raise();
}

float GameplayManager::PlayerMaxHpBonus() const {
    return player->equipment->equippedMaxHp * player->actor->stats.GetStat(StatType::MaxHp);
}

// The player is made with the world, behind the menu, where a talent bought takes its share of the maximum that the
// player was made with. A run resumed later makes the player with all of it at once, and so must the run that starts
// now.
void GameplayManager::SettlePlayerMaxHp() {
    CharEquipment& equipment = *player->equipment;
    equipment.equippedMaxHp = CharActor::INITIAL_PLAYER_HP + static_cast<float>(equipment.ArmorHp());
    playerFinalMaxHp = equipment.equippedMaxHp + PlayerMaxHpBonus();
    // Added level by level, as a restored run replays them, so that a maximum that the menu left alone stays exact.
    float settled = playerFinalMaxHp;
    for (int level = 0; level < upgradeUi->upgradeLevels[UpgradeType::MaxHp]; ++level) {
        settled += upgradeUi->maxHpPerLevel();
    }
    HPBarController& bar = *player->actor->hpBarController;
    bar.AddToMaxHp(settled - bar.maxHp, true);
}

void GameplayManager::AimCamerasAtPlayer() {
    CameraManager& cameras = *RootManager::cameraManager;
    cameras.BindAllCameras(player->node());
    cameras.SwitchCameraTo(CameraState::MainMenu);
    CallAfter(world, [&cameras] { cameras.UnBindCamera(CameraState::MainMenu); }, menuCameraSettleSeconds);
}

void GameplayManager::EndSession() {
    gameState = GameState::MainMenu;
    worldController->WorldReset();
    // At once: what stands in the world must not get another frame without its player.
    DestroyNow(world);
    world = nullptr;
    player = nullptr;
    upgradeUi->ResetUpgradeLevels();

    curExp = 0;
    upgradesEarned = 0;
    playerLevel = wallLevel = 1;
    collectedCoins = collectedPremiumCoins = collectedWeaponEssence = 0;
    numResourcesCollectedInWave = numResourcesCollectedForPiggyBank = 0;
    chapterPriceMultiplier = 1;
    isReviveUsed = isBossDead = isWaveActive = isCameraOnPrompt = false;
    runResult.reset();

    levelSettings = nullptr;
    waveController = nullptr;

    enemies.clear();
    playerPets.clear();
    petControllers.clear();
    guidedBullets.clear();
    disableWhenWaveStarts.clear();
    textsShown.clear();
    textsOnLines.clear();
    // A new list: the old one may be the saved progress's, which a chapter that is only left must keep.
    collectedItems = NewSharedList<ShopItemPtr>();
    ForgetBase();
    poolController->ClearPool();
}
