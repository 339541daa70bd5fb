#pragma once

#include "engine/scene/Template.h"

/// Tells the player, once, that the game cannot be saved. Made by the loading scene, which it outlives.
class SaveFailureNotice : public Behaviour {
public:
    /// It blocks nothing and goes by itself, since it may come in the middle of a fight.
    Template banner;

private:
    static constexpr float shownSeconds = 8;

    void OnCreate() override;
    Routine Show();
};
