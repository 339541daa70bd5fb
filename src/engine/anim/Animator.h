#pragma once

#include "engine/anim/ClipSet.h"
#include "engine/anim/PoseSource.h"

/// Runs the state machine of a `ClipSet` on a rig. Parameters that the set does not have are ignored, and read as 0.
class Animator : public PoseSource {
public:
    void SetBool(std::string_view name, bool value) { Set(name, Kind::Bool, value); }
    bool GetBool(std::string_view name) { return Get(name, Kind::Bool) != 0; }
    void SetFloat(std::string_view name, float value) { Set(name, Kind::Float, value); }
    float GetFloat(std::string_view name) { return Get(name, Kind::Float); }
    /// It stays set until a rule uses it up or it is reset. All layers see it in the frame in which it is used.
    void SetTrigger(std::string_view name) { Set(name, Kind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, Kind::Trigger, 0); }
    bool IsTriggerSet(std::string_view name) { return Get(name, Kind::Trigger) != 0; }

    /// During a fade, the state being entered. Empty when the layer plays nothing.
    std::string_view CurrentState(int layer = 0);

    /// Cuts to a place in a state, from 0 to 1.
    void Play(std::string_view state, float share = 0, int layer = 0);
    /// Fades to the start of a state, for a share of the length of the state being left.
    void CrossFade(std::string_view state, float fadeShare, int layer = 0);

    void Sample(const Model& model, Pose pose) const override;

private:
    using Kind = ClipSet::ParameterKind;

    void Advance(float seconds, std::vector<AnimationEvent>& events) override;

    /// False while there are no clips to play.
    bool Prepare();
    void Set(std::string_view name, Kind kind, float value);
    float Get(std::string_view name, Kind kind);
    void StartState(std::string_view state, int layer, float fadeShare, float share);
    void FollowRules(const ClipSet::StateLayer& layer, Mixer& mixer);
    bool Holds(const ClipSet::Rule& rule, const Mixer& mixer) const;
    void SteerBlend(Mixer& mixer, float seconds);

    /// One for each parameter.
    std::vector<float> values;
    /// One for each layer.
    std::vector<Mixer> mixers;
    std::vector<int> usedTriggers;
    bool hasAdvanced = false;
};
