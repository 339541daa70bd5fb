/*
 * Shows the wave's kills and resources, and pays the resources once more after a completed video.
 * The count is read from the run both when the panel is filled and when the reward is granted.
 */
#include "game/ui/popups/DoubleResourcesPopUpController.h"

#include <fmt/core.h>

#include "game/core/economy/CurrencyManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"

void DoubleResourcesPopUpController::OnFirstFrame() {
    OfferVideo("DoubleResources", [] {
        // Adds the single amount: with 40 collected, the labels read 40 and 80, and the video adds
        // 40.
        RootManager::currencyManager->AddCurrency(CurrencyType::ChapterResource, Gameplay().numResourcesCollectedInWave,
                                                  AnalyticsHelper::CurrencyTransactionType::RV);
        RootManager::adManager->InGameChapterEndRvWatched();
    });
    ShopPopUp::OnFirstFrame();
}

void DoubleResourcesPopUpController::Fill() {
    const GameplayManager& run = Gameplay();
    currentResources->SetText(std::to_string(run.numResourcesCollectedInWave));
    // Widened first, as doubling a large int could overflow.
    doubledResources->SetText(std::to_string(std::int64_t{2} * run.numResourcesCollectedInWave));
    // The title's own spelling.
    title->SetText(fmt::format("Wave {}\n<size=27>Cleread!</size>", RootManager::levelManager->currentLevel));
    waveKills->SetText(std::to_string(run.enemiesDiedInWave));
}
