#include "game/run/GameplayManager.h"
#include "game/run/loot/CollectibleController.h"

// TODO: the world's zones and turret spots, the saved drones, and the price factor.
void GameplayManager::CollectBase() {}

// TODO: note what is built.
void GameplayManager::SaveBase(ChapterProgress&) const {}

// TODO: rebuild what was built.
void GameplayManager::RestoreBase(const ChapterProgress&) {}

// TODO: show which zones can be afforded, and steer the turrets' rockets from now on.
void GameplayManager::OpenBase() {}

// TODO: repair the walls and restore the hired soldiers.
void GameplayManager::KeepUpBase() {
    for (const auto& collectible : world->FindAllInChildren<CollectibleController>(Search::IncludeInactive))
        collectible->Refresh();
}

// TODO: empty the lists of zones, spots, turrets, rockets, drones and prompts.
void GameplayManager::ForgetBase() {}

// TODO: the tutorial prompts.
void GameplayManager::CheckTutorial() {}

void GameplayManager::OnCurrencyChanged(CurrencyType) {}
