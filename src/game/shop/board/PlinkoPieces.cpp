/*
 * Turns physics contacts into hits and payments. The ball is the piece that listens: it tells by
 * the node's tag what it touched and passes the event to the peg, the bucket or the popup. A
 * bucket plays its own effects and leaves the payment to the popup, which then destroys the ball.
 * Balls and buckets need their `SetUp` before the first contact, as it gives them the popup.
 */
#include "game/shop/board/PlinkoPieces.h"

#include <fmt/core.h>

#include "engine/physics2d/Collider2D.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/services/AudioManager.h"
#include "game/shop/board/BonusCoinsPopUp.h"
#include "game/ui/widgets/PopIn.h"

namespace {

constexpr float specialBallScale = 1.25f;
constexpr float leastGravity = 125, mostGravity = 150;
constexpr float bucketDip = -25;
constexpr float dotCooldown = 0.1f;

}  // namespace

void PlinkoBall::SetUp(CurrencyType type, BonusCoinsPopUp& controller) {
    ballType = type;
    plinkoController = controller;
    sprite->SetSprite(RootManager::currencyManager->GetCurrencyData(type)->currencyIcon);
    // Gold keeps the prefab's plain look; the rarer currencies glow and are a quarter larger.
    if (type == CurrencyType::Gold) return;
    glow->SetActive(true);
    node().SetLocalScale(specialBallScale);
}

void PlinkoBall::OnFirstFrame() {
    // A different pull for each ball keeps those of one drop from falling in step.
    node().Get<RigidBody2D>().gravityScale = Rng().Range(leastGravity, mostGravity);
}

void PlinkoBall::OnContactEnter2D(Collider2D& other) {
    if (other.node().HasTag(plinkoTags::dot)) other.node().Get<PlinkoDot>().GotHit(*plinkoController);
}

// A ball that is being destroyed hears of nothing more, so one that touches two buckets pays once.
void PlinkoBall::OnTriggerEnter2D(Collider2D& other) {
    if (other.node().HasTag(plinkoTags::bucket)) other.node().Get<PlinkoBucket>().Reward(*this);
    if (other.node().HasTag(plinkoTags::out)) plinkoController->Dead(*this);
}

void PlinkoBucket::SetUp(Color bucketColor, int multiplier, BonusCoinsPopUp& controller) {
    bonusMultiplier = multiplier;
    plinkoController = controller;
    coinText->SetText(fmt::format("x{}", multiplier));
    bg->SetColor(bucketColor);
    top->SetColor(TolmoExtensions::Brightness(bucketColor, 0.5f));
    vfx->SetColor(bucketColor);
}

void PlinkoBucket::Reward(PlinkoBall& ball) {
    vfx->ClearAndRestart();
    // Starts from the same dip at each hit, so quick hits in a row can't push the bucket lower and
    // it ends at its rest height.
    tween::LocalMove(node(), tween::Axis::Y, 0, 0.4f).From(bucketDip).Eased(Ease::OutBack);
    plinkoController->Rewarded(*this, ball);
}

void PlinkoDot::GotHit(const BonusCoinsPopUp& plinkoController) {
    // Hits within 0.1 seconds of a counted one show and sound nothing.
    if (std::exchange(onCd, true)) return;
    CallAfter(*this, [this] { onCd = false; }, dotCooldown);
    PopIn(node(), 0.7f, 0.3f);
    plinkoController.HitVfx(node().Position());
    RootManager::audioManager->PlaySfx("BouncerHit");
}
