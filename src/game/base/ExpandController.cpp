/*
 * Prices a zone, takes its instalments and turns it into bought ground. OnCreate hides what the
 * zone holds and sets the price. A restored payment must come between that and the first frame,
 * which either builds a completed zone at once or leaves it waiting to be shown. Each instalment
 * adds to currentPaid, and the one that reaches zoneUnlockCost leads through ZoneBought to
 * GenerateWalls.
 */
#include "game/base/ExpandController.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/BaseRules.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int pricePerRank = 300;
constexpr int highestRank = 10;
/// After the first chapter the first zones are cheaper.
constexpr int lastDiscountedRank = 3;
constexpr float discount = 0.6f;
constexpr int firstInfinitePrice = 200;

constexpr int tutorialChapter = 1;
constexpr int tutorialWave = 2;
constexpr float tutorialSeconds = 3;

int PriceOfZone(int uid) {
    // Uid 101 is rank 1 and 103 is rank 3. Any uid above 110 stays at rank 10.
    const int rank = std::clamp(uid - ExpandController::firstUid + 1, 1, highestRank);
    const int chapter = RootManager::levelManager->currentChapter;
    // This price is fixed: neither the chapter's multiplier nor the rounding touches it.
    if (rank == 1 && chapter == 1 && GameplayManager::isInfiniteWaveActive()) return firstInfinitePrice;
    const float factor = chapter > 1 && rank <= lastDiscountedRank ? discount : 1;
    // With a multiplier of 1, rank 2 costs 600 in chapter 1 and 360 from chapter 2 on, while rank
    // 4 costs 1200 in both.
    return RoundedPrice(factor * static_cast<float>(pricePerRank * rank) * Gameplay().chapterPriceMultiplier);
}

}  // namespace

void ExpandController::OnCreate() {
    interactController = node().Child(0).Get<ExpandZoneInteractController>();
    zoneObjects.assign(node().Children().begin() + 1, node().Children().end());
    for (const Ref<Node>& object : zoneObjects) object->SetActive(false);
    interactController->node().SetActive(!startCompleted);
    zone = node().Get<SpriteRenderer>();
    // The floor stays invisible until RevealNextZones fades it in.
    zone->color = colors::black.WithAlpha(0);
    UpdatePrice();
}

void ExpandController::OnFirstFrame() {
    // PlaceWalls turns the node and puts this rotation back, so it must be kept before any walls
    // are generated.
    rotCache = node().Rotation();
    if (startCompleted) {
        // New walls already stand at level 1, so only a higher target needs the level set.
        GenerateWalls(true, targetLevel > 1, targetLevel);
        Destroy(interactController->node());
        return;
    }
    // A zone that is not completed hides here until a bought neighbour or the tutorial shows it.
    // Only the tutorial zone stays visible, and only in the infinite wave.
    node().SetActive(isTutorial && GameplayManager::isInfiniteWaveActive());
    if (isTutorial) QueueTutorial();
}

void ExpandController::QueueTutorial() {
    const bool isNewPlayer = LevelManager::GetMaxPlayableChapter() < 2;
    Gameplay().tutorialObjects.push_back({.activateObject = node(),
                                          .focusObject = interactController->moneyIcon->node(),
                                          .unlockAtLevel = tutorialChapter,
                                          .unlockAtWave = tutorialWave,
                                          .shouldCameraFocus = isNewPlayer,
                                          .shouldShowFinger = isNewPlayer,
                                          .duration = tutorialSeconds});
    // A retry starts its chapter before the world's first frame.
    if (Gameplay().IsInGame()) Gameplay().CheckTutorial();
}

void ExpandController::UpdatePrice() {
    zoneUnlockCost = PriceOfZone(uid);
    if (interactController) interactController->ShowRemaining(currentPaid, zoneUnlockCost);
}

void ExpandController::RestorePayment(int paid) {
    currentPaid = paid;
    if (currentPaid >= zoneUnlockCost) {
        // Paid in full: the last instalment was written before the purchase, or the price has fallen since.
        startCompleted = true;
        targetLevel = Gameplay().wallLevel;
        return;
    }
    if (interactController) interactController->ShowRemaining(currentPaid, zoneUnlockCost);
}

void ExpandController::PayToUnlock(int amount) {
    // Once the walls stand, further instalments are refused, so a zone cannot be paid for twice.
    if (GameplayManager::isInfiniteWaveActive() || wallsGenerated) return;
    currentPaid += amount;
    // Before paying, so that one write keeps both the balance and the sum.
    Gameplay().KeepZonePayment(*this);
    Pay(amount);
    interactController->ShowPayment(currentPaid, zoneUnlockCost);
    if (currentPaid >= zoneUnlockCost) ZoneBought();
}

void ExpandController::ZoneBought() {
    const int wallLevel = Gameplay().wallLevel;
    GenerateWalls(false, wallLevel > 1, wallLevel);
    Gui().StartButton(true);
    // GenerateWalls still reads the square's position, so the square may go only after it.
    if (!interactController) return;
    interactController->node().SetActive(false);
    Destroy(interactController->node());
}

void ExpandController::InteractSquareVisuals(bool active) const {
    if (!interactController) return;
    ShowAffordable(interactController->border, active);
    ShowAffordable(interactController->moneyIcon, active);
    ShowAffordable(interactController->text, active);
}
