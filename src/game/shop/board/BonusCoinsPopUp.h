#pragma once

#include <array>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "game/shop/board/PlinkoPieces.h"
#include "game/ui/widgets/CurrencyContainer.h"

/// The ball board after a won chapter: coins wait behind a gate, fall through a triangle of pegs and pay by the bucket
/// that they land in. The first drop is free and the others cost a video. `GUIManager` makes it; it removes itself.
class BonusCoinsPopUp : public Behaviour {
public:
    /// After the gate has opened. Balls that are still on the board then are lost, so that none can hold up the win.
    static constexpr float dropTimeLimit = 20;

    /// The drops that are left, the free one included.
    int chances = 3;
    int centerBucketMultiplier = 1;
    /// Of the free drop; the later ones have twice as many.
    int ballCount = 45;

    Ref<Image> bg;
    /// The parent of pegs and balls, with its pivot at the bottom centre. The pegs hang from its top.
    Ref<UiRect> gridContainer;
    /// Children of `gridContainer`.
    Ref<UiRect> gate, ballSpawnPoint;
    /// From left to right.
    std::array<Ref<PlinkoBucket>, 7> buckets;
    Template plinkoBallPrefab, plinkoDotPrefab;
    Ref<ParticleEffect> hitParticle;
    /// One for each kind of ball. They count what was won here.
    std::vector<Ref<CurrencyContainer>> currencyContainers;
    Ref<Button> buttonResume, buttonRewarded;
    Ref<Label> text, chancesText, buttonText;
    Ref<Image> buttonIcon;
    Sprite freeIcon, rewardedIcon;

    /// Those on the board.
    std::vector<Ref<PlinkoBall>> plinkoBalls;

    void RewardedButtonOnClick();
    void ResumeButtonOnClick() { Destroy(node()); }

    void HitVfx(Vec3 position) const;
    void Rewarded(const PlinkoBucket& from, PlinkoBall& ball);
    void Dead(PlinkoBall& ball);

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Open()); }

    Routine Open();
    void GeneratePlinkoGrid();
    void SetUpBuckets();
    void SpawnBall();
    void CreateBall(CurrencyType type);
    void ShowOffer() const;
    void HideOffer() const;
    void AdjustDropBallsButton() const;
    void OpenGate();
    Routine ClearBoardLater();
    void Finished();

    bool isFirstFreeUsed = false;
    RoutineHandle boardClearing;
};
