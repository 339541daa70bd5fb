#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Event.h"
#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyType.h"
#include "game/core/save/ChapterProgress.h"
#include "game/run/GameState.h"
#include "game/run/PrefabData.h"
#include "game/run/RunResult.h"
#include "game/run/TutorialObject.h"

class Bullet;
struct CurrencyPickup;
class CharActor;
class DangerZoneController;
class ExpandController;
class FloatingText;
class InteractZoneController;
class Level;
class NavGrid;
class PetController;
class Player;
class PoolController;
class TurretSpawner;
class UpgradeUIController;
class WaveController;
class WorldController;

struct FloatTextStyle {
    float duration = 1.5f;
    float fontSize = 5;
    bool isRandomOffset = false;
    std::optional<Color> color;
    Node* attachToParent = nullptr;
    /// Comes by the dozen, as pickups do. Other news that the soldier carries takes a line of its own; such a text does
    /// not, since its lines would fill the screen.
    bool isFrequent = false;
    /// The one whose number it is. The crowd's numbers keep off the boss, but the boss's own and the soldier's stay at
    /// them.
    const Node* about = nullptr;
};

/// A wave's news over the soldier: that it starts, and that it is cleared.
inline constexpr FloatTextStyle waveHeadline{.fontSize = 7};

struct VfxOptions {
    Node* parent = nullptr;
    float scale = 1;
    bool usePooling = false;
    /// Its particles go on while the game is held, as for what lands of a base that rises in real time.
    bool isUnscaled = false;
};

/// Runs a chapter, from building its world to the win or loss, and puts into that world whatever is made by name. One
/// of the managers. Its source files are in session/, one for each heading below.
class GameplayManager : public Behaviour {
public:
    static constexpr float BOSS_TIME = 65;
    /// Above the player's feet, in world units.
    static constexpr float PLAYER_BAR_HEIGHT = 3.75f;

    ::PrefabData PrefabData;
    TemplateDictionary levelPrefabs, prefabs, enemyPrefabs, vfxs;
    Ref<UpgradeUIController> upgradeUi;
    Ref<NavGrid> grid;
    Ref<WorldController> worldController;
    Ref<PoolController> poolController;

    // These are empty between runs. The world owns everything that is in it.
    Ref<Node> world;
    Ref<Level> levelSettings;
    Ref<Player> player;
    Ref<WaveController> waveController;

    /// The living. Deaths change these lists, so walk a copy where one may happen.
    std::vector<Ref<CharActor>> enemies;
    std::vector<Ref<CharActor>> playerPets;
    std::vector<Ref<ExpandController>> expandZones;
    std::vector<Ref<InteractZoneController>> interactZones;
    std::vector<Ref<TurretSpawner>> turretSpawners;
    std::vector<Ref<PetController>> petControllers;
    std::vector<TutorialObject> tutorialObjects;
    std::vector<Ref<Bullet>> guidedBullets;
    /// Hidden while a numbered wave runs.
    std::vector<Ref<Node>> disableWhenWaveStarts;
    /// Texts that stand in the world by themselves, such as the damage numbers, and were still shown when the last
    /// came.
    std::vector<Ref<FloatingText>> textsShown;
    /// Texts that the soldier carries, each on a line of its own over his bar.
    std::vector<Ref<FloatingText>> textsOnLines;
    /// Shared with the saved chapter progress.
    SharedList<ShopItemPtr> collectedItems = NewSharedList<ShopItemPtr>();

    GameState gameState = GameState::MainMenu;
    /// Until the end-of-wave flow is over, and so longer than the wave controller's flag.
    bool isWaveActive = false;
    /// In the current wave.
    bool isReviveUsed = false;
    bool isBossDead = false;
    int playerLevel = 1;
    int wallLevel = 1;
    /// Upgrade picks owed to the player.
    int upgradesEarned = 0;
    /// Openings of the upgrade choice that are scheduled and not yet due.
    int upgradeMenusDue = 0;
    float curExp = 0;
    float nextExp = 0;
    /// The player's maximum hit points as the run starts, from which the Max HP upgrades grow.
    float playerFinalMaxHp = 0;
    float bossTimeLeft = 0;
    float chapterPriceMultiplier = 1;
    /// A tutorial prompt has the cameras on something away from the player.
    bool isCameraOnPrompt = false;
    /// Once the run is decided.
    std::optional<RunResult> runResult;
    std::string nextEnergyGiftTimeText;

    int collectedCoins = 0;
    int collectedPremiumCoins = 0;
    int collectedWeaponEssence = 0;
    int numResourcesCollectedInWave = 0;
    int numResourcesCollectedForPiggyBank = 0;
    int enemiesDiedInWave = 0;

    Event<> OnChapterStartEvent;
    Event<> OnWaveStartEvent;
    Event<> OnWaveEndEvent;
    Event<> OnPlayerEquipmentChanged;

    bool IsInGame() const { return gameState == GameState::InGame; }
    static bool isInfiniteWaveActive();
    /// Whether the end of a wave leaves the player between waves, with the menu's ways out. The infinite wave ends
    /// only with its chapter, whose win's close-up follows.
    static bool isWaveEndALull() { return !isInfiniteWaveActive(); }
    /// Called for each piece that the player puts on or takes off.
    void PlayerEquipmentChanged();

    /// What the core services need of the run; both are 1 outside one.
    float IncomeMultiplier() const;
    float EnemyChapterHpMultiplier() const;

    static void PauseGame(bool pause);
    static bool isGamePaused();
    /// Ends the pause of a popup that is closing, and says whether the fight goes on. In an infinite wave the popups of
    /// the base and a prompt's look away from the player hold a pause of their own, so the pause goes on there until
    /// both are over.
    bool ResumeAfterPopup() const;
    /// Sets the time scale for that much real time.
    void AlterTime(float amount = 0.1f, float duration = 0.1f);

    // Set-up

    void SetupGame(int chapter, const ChapterProgress& progress, std::optional<int> bossLevel = std::nullopt);
    void EndSession();

    // Flow

    void StartGame();
    void OnWaveStart();
    /// Start it on something that ends with the world.
    Routine OnWaveEnd();
    void OnInfiniteWaveEnd();

    // Outcome

    void Win();
    /// A retry is never offered a revive.
    void Lose(bool isFromExplosion, bool isFromRetry);
    void Revive();
    /// The soldier's bar and ammunition, which the close-ups at a run's end and a boss's introduction leave out.
    void ShowPlayerWidgets(bool shown);

    // Result

    /// Reports the run's end and saves what it earns, the first time; the result of that first time.
    const RunResult& SettleResult(bool isWin);

    // Experience

    int maxPlayerLevel() const;
    void GainExp(float amount);
    void HandleNextLevelExp();
    void LevelUp(bool showVfx = true);
    void ShowUpgradeMenuIfNecessary();
    /// The upgrade choice is open, or an owed pick is about to open it.
    bool IsUpgradeChoiceAhead() const;
    /// A bonus pick settles none of those owed.
    void UpgradeSelected(bool isBonusPick = false);

    // Drops

    void EnemySpawned(CharActor& actor);
    void PlayerPetSpawned(CharActor& actor);
    void HandleEnemyDeath(CharActor& enemyActor);

    /// Rolls an item of that type, of one of `qualities` if any are given.
    void SpawnLoot(Vec3 pos, ItemType itemType, bool isExactPosition = false,
                   const std::vector<ItemQuality>& qualities = {});
    void SpawnLoot(int uid, ItemType itemType, ItemQuality lootQuality, Vec3 pos, bool isExactPosition = false);
    void SpawnCurrency(CurrencyType currencyType, Vec3 position, int amount = 1, float extraForce = 2.25f);
    void SpawnChestOn(Vec3 pos);
    static ItemType GetRandomLootItemType();
    void LootItem(Node& loot, bool isDirectly, bool shouldEquipDirectlyIfEquipmentEmpty = false);

    // Spawning

    /// The general template of that name, in the world and unrotated.
    Node& Spawn(std::string_view prefabName, Vec3 position) const;
    Node& SpawnVfx(std::string_view vfxKey, Vec3 pos, float duration, const VfxOptions& options = {});
    void AddHpBar(float maxHp, Color barColor, CharActor& actor, std::optional<float> offsetY = std::nullopt,
                  bool isInvisibleAtStart = false);
    DangerZoneController& SpawnDangerZone(Vec3 spawnPos, float duration = 2, float radius = 0.5f,
                                          Node* parent = nullptr);

    // Texts

    void FloatText(Vec3 pos, std::string_view text, const FloatTextStyle& style = {});
    /// At the player and attached to it; nothing without one.
    void FloatTextOnPlayer(std::string_view text, FloatTextStyle style);
    /// The quality decides the colour, and whether the camera shakes.
    void LootText(std::string_view itemName, Sprite icon, Vec3 pos, bool isRandomOffset, ItemQuality quality);

    // Piggy bank

    void PiggyBankFullNotification();
    void PiggyBankRewarded();

    // Progress

    ChapterProgress CalculateCurrentProgress() const;
    void UpdateGameFromProgress(const ChapterProgress& progress);

    // Base

    /// Makes every wall whole again.
    void RepairWalls();
    void RefreshCollectibles() const;
    /// Dims what the player cannot pay for; only in the infinite-wave mode.
    void UpdateZonesAffordableStatus() const;
    /// Puts what the zone has been paid so far in the held chapter progress, to be written with the balance.
    void KeepZonePayment(const ExpandController& zone) const;

    // Tutorial

    void CheckTutorial();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void LoadResources();
    void UpdateEnergyStatus();
    void RunBossTimer();

    void CreateWorld(int chapter, std::optional<int> bossLevel);
    void CreatePlayer();
    /// What the player's MaxHp bonus adds to the hit points of a new player and its armour.
    float PlayerMaxHpBonus() const;
    void AimCamerasAtPlayer();
    /// Makes the maximum that of a player made now, with the armour and talents that the menu changed meanwhile.
    void SettlePlayerMaxHp();

    void GrantFreeUpgrades();
    void OpenOwedUpgradeChoice();
    void ShowBetweenWaveObjects(bool show);
    void RefreshBadgesSoon();

    Routine OnChapterEnd();
    void HaltPlayer();
    void FailRunSoon();
    void ShieldRevivedPlayer();
    void ResumeWaveAfterRevive();

    /// `pickup` is null for a dropped item.
    void MakeCollectable(Node& drop, const CurrencyPickup* pickup);

    void HandleRockets();

    /// The wave that the chapter's progress is saved at.
    int SavedWave() const;

    void CollectBase();
    void CalculateChapterPriceMultiplier();
    void CreateSavedPets();
    void SaveBase(ChapterProgress& progress) const;
    void RestoreBase(const ChapterProgress& progress);
    void OpenBase();
    void KeepUpBase();
    void ForgetBase();
    void OnCurrencyChanged(CurrencyType changedCurrencyType);

    bool isEnergyTextInUpdateDelay = false;
    /// The player has been made and has put on the saved equipment, with all that adds to the maximum.
    bool isPlayerMade = false;
};

/// Short for the registry's entry, which nearly every class of a run needs.
inline GameplayManager& Gameplay() {
    return *RootManager::gameplayManager;
}
