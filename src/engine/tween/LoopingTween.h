#pragma once

#include "engine/scene/Transient.h"
#include "engine/tween/Tween.h"

/// A motion that a template gives to a node, such as a bobbing arrow or a turning rotor. It plays by itself from the
/// first frame, when layout and callers have placed the node. Its node owns it.
class LoopingTween : public Behaviour {
public:
    /// Starts the tween. It must work from the node it is given and capture none, so that a clone moves itself.
    using Motion = std::function<Tween(Node&)>;

    explicit LoopingTween(Motion motion) : motion(std::move(motion)) {}

    bool IsPlaying() const { return playback->tween.IsActive() && !playback->isHeld; }
    void Pause();
    /// Goes on from a pause; starts anew when stopped or finished.
    void Play();
    /// Plays from the start values.
    void Restart();
    /// Ends the motion where it is.
    void Stop();

private:
    struct Playback {
        Tween tween;
        bool isHeld = false;
    };

    void OnFirstFrame() override;
    void OnDestroy() override { Stop(); }

    Motion motion;
    Transient<Playback> playback;
};
