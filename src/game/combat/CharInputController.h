#pragma once

#include "engine/scene/Node.h"

class CharAttacker;
class CharMovement;
class Joystick;
class SpriteRenderer;

/// Steers the player by the joystick, lets it fire, and places the two marks on the ground. On the player's root.
class CharInputController : public Behaviour {
public:
    float circleIndicatorMaxLength = 1.5f;
    /// Runs ahead of the walking player.
    Ref<SpriteRenderer> targetCircle;
    /// Lies under the current target.
    Ref<Node> targetEnemyIndicator;
    bool isTouching = false;

    /// Walking off a popup that holds the game closes it, and whatever else the player had open.
    void MoveStarted();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlaceTargetCircle(Vec2 stick);
    void PlaceTargetIndicator();

    Ref<Joystick> joystick;
    Ref<CharMovement> movement;
    Ref<CharAttacker> attacker;
    bool targetCircleDimmed = false;
};
