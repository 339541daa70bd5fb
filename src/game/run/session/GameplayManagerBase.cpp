/*
 * Looks after the base during a chapter: it finds the zones and turret spots, prices them, saves
 * and restores them, and repairs the walls when a wave ends. CollectBase fills the three lists
 * that the other methods walk, so it has to run before them, and ForgetBase empties them. Saved
 * entries are matched to the world by uid, which must therefore stay the same from one load to the
 * next. A change of the chapter resource refreshes which squares look affordable.
 */
#include "game/base/BaseRules.h"
#include "game/base/ExpandController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/WallController.h"
#include "game/base/turrets/TurretSpawner.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/loot/CollectibleController.h"
#include "game/run/waves/WaveController.h"

namespace {

/// The whole base costs about this much for each enemy of the chapter.
constexpr int resourcePerEnemy = 20;
constexpr float repairTextDelay = 0.75f;
constexpr CallTag justRepairedTag = "is_walls_just_repaired";
constexpr float justRepairedSeconds = 60;

bool Lists(const SharedList<int>& uids, int uid) {
    return std::ranges::count(*uids, uid) > 0;
}

void NoteRecentRepair(WaveController& waves) {
    waves.isWallsJustRepaired = true;
    // The former timer has to go first. After repairs at 0 and 40 seconds it would clear the flag
    // at 60, though the second repair should hold it until 100.
    StopCall(justRepairedTag);
    CallAfter(waves, [&waves] { waves.isWallsJustRepaired = false; }, justRepairedSeconds, {.tag = justRepairedTag});
}

}  // namespace

void GameplayManager::CollectBase() {
    expandZones = world->FindAllInChildren<ExpandController>(Search::IncludeInactive);
    interactZones = world->FindAllInChildren<InteractZoneController>(Search::IncludeInactive);
    turretSpawners = world->FindAllInChildren<TurretSpawner>(Search::IncludeInactive);
    // Needs expandZones filled, because it passes the new price on to them.
    CalculateChapterPriceMultiplier();
}

void GameplayManager::CalculateChapterPriceMultiplier() {
    const int fullPrice = Level::CalculateTotalRequiredChapterResourceForFullBase();
    // With nothing to pay for, the multiplier keeps its value and the division by zero below is
    // avoided.
    if (fullPrice == 0) return;
    const int enemyCount =
        isInfiniteWaveActive() ? waveController->GetTotalInfiniteEnemyCount() : WaveController::GetTotalEnemyCount();
    const auto& flow = RemoteConfigsLoader::GameFlowConfig();
    const float factor = RootManager::levelManager->currentChapter == 1 ? flow.tutorialChapterPriceMultiplier
                                                                        : flow.nonTutorialChapterPriceMultiplier;
    // For example, 200 enemies at 20 each make 4000; against a full price of 8000 and a factor of
    // 1 the multiplier is 0.5. The casts keep the fraction that an integer division would lose.
    chapterPriceMultiplier = static_cast<float>(enemyCount * resourcePerEnemy) / static_cast<float>(fullPrice) * factor;
    for (const Ref<ExpandController>& zone : expandZones) zone->UpdatePrice();
}

void GameplayManager::SaveBase(ChapterProgress& progress) const {
    for (const Ref<ExpandController>& zone : expandZones) {
        // startCompleted covers a zone that RestoreBase has marked but whose walls are not up yet,
        // so that saving soon after loading does not lose it. A finished zone needs no payment
        // entry.
        if (zone->wallsGenerated || zone->startCompleted) {
            progress.expandZones->push_back(zone->uid);
        } else if (zone->currentPaid > 0) {
            progress.zonePayments->push_back({zone->uid, zone->currentPaid});
        }
    }
    for (const Ref<InteractZoneController>& zone : interactZones) {
        // Zones that can be sold repeatedly are left out of the record.
        if (zone->IsSoldOnce() && (zone->isBought || zone->startCompleted)) progress.hireZones->push_back(zone->uid);
    }
    for (const Ref<TurretSpawner>& spot : turretSpawners) {
        if (spot->turret) progress.turretZones->push_back({spot->uid, spot->turret->turretLevel});
    }
}

void GameplayManager::RestoreBase(const ChapterProgress& progress) {
    for (const Ref<ExpandController>& zone : expandZones) {
        if (Lists(progress.expandZones, zone->uid)) {
            zone->startCompleted = true;
            // The record holds just the uid of a finished zone, so its level comes from wallLevel,
            // which must be set before this runs.
            zone->targetLevel = wallLevel;
            continue;
        }
        const auto payment = std::ranges::find(*progress.zonePayments, zone->uid, &ZonePayment::zoneUid);
        if (payment != progress.zonePayments->end()) zone->RestorePayment(payment->paid);
    }
    for (const Ref<InteractZoneController>& zone : interactZones) {
        if (Lists(progress.hireZones, zone->uid)) zone->startCompleted = true;
    }
    for (const Ref<TurretSpawner>& spot : turretSpawners) {
        const auto saved = std::ranges::find(*progress.turretZones, spot->uid, &TurretProgress::turretUid);
        // A spot without an entry stays as it is.
        if (saved != progress.turretZones->end()) spot->Bought(saved->turretLevel, true);
    }
}

void GameplayManager::KeepZonePayment(const ExpandController& zone) const {
    if (RootManager::levelManager->isBossLevel()) return;
    ChapterProgress& held = PlayerPreferences::Instance().chapterProgress;
    // A new list, as a clone of the record may share the old one.
    std::vector<ZonePayment> payments = *held.zonePayments;
    // Drops the zone's earlier entry, because RestoreBase takes the first match: after payments of
    // 30 and then 50 in total, a leftover 30 would be restored.
    std::erase_if(payments, [&zone](const ZonePayment& payment) { return payment.zoneUid == zone.uid; });
    payments.push_back({zone.uid, zone.currentPaid});
    // Replaces the list as a whole, so other holders of the old one see no change.
    held.zonePayments = NewSharedList(std::move(payments));
}

void GameplayManager::OpenBase() {
    UpdateZonesAffordableStatus();
}

void GameplayManager::KeepUpBase() {
    RefreshCollectibles();
    RepairWalls();
    for (const Ref<InteractZoneController>& zone : interactZones) zone->RestoreFollower();
}

void GameplayManager::RefreshCollectibles() const {
    for (const auto& collectible : world->FindAllInChildren<CollectibleController>(Search::IncludeInactive))
        collectible->Refresh();
}

void GameplayManager::RepairWalls() {
    // May be called when there is no world, game or player to work on; then nothing is repaired
    // and no text is shown.
    if (!world || !IsInGame() || !player) return;
    if (isInfiniteWaveActive()) NoteRecentRepair(*waveController);
    for (const Ref<ExpandController>& zone : expandZones) {
        for (const Ref<WallController>& wall : zone->walls) {
            // A wall that is gone leaves an empty reference in its zone.
            if (!wall) continue;
            wall->Repair();
            wall->takenEnemy = nullptr;
            wall->hp = wall->maxHp;
        }
    }
    CallAfter(player->actor, [this] { FloatTextOnPlayer("Walls Repaired!", {.fontSize = 5.5f}); }, repairTextDelay);
}

void GameplayManager::OnCurrencyChanged(CurrencyType changedCurrencyType) {
    if (changedCurrencyType == CurrencyType::ChapterResource) UpdateZonesAffordableStatus();
}

void GameplayManager::UpdateZonesAffordableStatus() const {
    // In numbered waves and on boss levels the squares keep the look they have.
    if (!isInfiniteWaveActive() || RootManager::levelManager->isBossLevel()) return;
    for (const Ref<ExpandController>& zone : expandZones) zone->InteractSquareVisuals(CanPay(zone->zoneUnlockCost));
    for (const Ref<InteractZoneController>& zone : interactZones) zone->InteractSquareVisuals(CanPay(zone->Price()));
    for (const Ref<TurretSpawner>& spot : turretSpawners) spot->InteractSquareVisuals(CanPay(spot->Price()));
}

void GameplayManager::ForgetBase() {
    expandZones.clear();
    interactZones.clear();
    turretSpawners.clear();
    tutorialObjects.clear();
}
