#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/combat/Hand.h"

class AimConstraint;
class CharActor;
class Player;

/// Turns the player's arms and waist toward its two targets while it holds a dual weapon; with a single weapon the
/// clips do the aiming. On the player's root.
class AimController : public Behaviour {
public:
    /// The points at which the constraints aim. They move into the world in the first frame.
    Ref<Node> leftTargeter, rightTargeter, centerTargeter, headTargeter;
    /// At least two for each arm, the shoulder first.
    std::vector<Ref<AimConstraint>> leftHandIKs, rightHandIKs;
    Ref<AimConstraint> waistIK, headIK;

    Ref<CharActor> GetTargetFor(Hand hand) const { return hand == Hand::Right ? right.target : left.target; }
    /// Whether that arm has come up far enough to fire.
    bool CanShoot(Hand hand) const;
    /// The recoil of one shot.
    void ShootHandKnockBack(Hand hand, float duration);
    /// Gives the arms back to the clips at once.
    void ResetHands();

private:
    /// Where an arm is heading.
    struct Aim {
        Ref<CharActor> target;
        float weight = 0;
        Vec3 point;
    };

    void OnFirstFrame() override;
    void OnFrame() override;

    void AimAndPoint();
    void Point(Hand hand);
    void MoveArm(Hand hand);
    void TurnWaist();
    Vec3 RestPoint(Hand hand) const;
    Aim& AimOf(Hand hand) { return hand == Hand::Right ? right : left; }
    const std::vector<Ref<AimConstraint>>& ChainOf(Hand hand) const {
        return hand == Hand::Right ? rightHandIKs : leftHandIKs;
    }

    Ref<Player> player;
    Aim left, right;
};
