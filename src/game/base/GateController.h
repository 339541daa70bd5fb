#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Animator;
class CharActor;

/// A gate in the base's wall, open while the player or a follower is in its trigger. Its expansion zone owns it. The
/// passage runs along its z axis.
class GateController : public Behaviour {
public:
    /// Of the collider that marks a gate's place in the wall line.
    static constexpr std::string_view tag = "Gate";

    Ref<Animator> animator;
    /// Blocks the passage while it is closed.
    Ref<Collider> barrier;

    int activeActor() const { return static_cast<int>(passing.size()); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    /// Whoever dies in the trigger never leaves it.
    void OnFrame() override;

    void UpdateGateStatus();

    std::vector<Ref<CharActor>> passing;
};
