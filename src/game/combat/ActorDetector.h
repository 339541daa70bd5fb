#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

class CharActor;

/// Knows which actors are inside its node's trigger, and tells whoever has installed callbacks. It does no damage.
class ActorDetector : public Behaviour {
public:
    using Callback = std::function<void(CharActor&)>;

    /// In order of entry. The dead and the destroyed are dropped once a frame, without an exit.
    std::vector<Ref<CharActor>> actors;
    // Free for the owner's use.
    int genericCounter = 0;
    bool genericFlag = false;

    /// It is called at once for those already inside.
    void SetDoOnEnter(Callback callback);
    /// Removing the callback, like destroying the detector, calls it for everyone inside.
    void SetDoOnExit(Callback callback);
    /// For everyone inside, every `seconds`. Time only counts while someone is.
    void SetDoOnRepeat(Callback callback, float seconds);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnEnable() override { actors.clear(); }
    void OnFrame() override;
    void OnDestroy() override { CallForAll(doOnExit); }

    void CallForAll(const Callback& callback) const;

    Callback doOnEnter, doOnExit, doOnRepeat;
    float repeatRate = 0;
    float repeatCounter = 0;
};
