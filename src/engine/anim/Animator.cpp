/*
 * Drives one mixer per layer from named parameters. Each frame, a layer first follows its rules,
 * then steers its blend, then advances its mixer; sampling later lays the layers over each other
 * in order. Parameters and mixers are set up on first use, so calls may come before the clips are
 * there.
 */
#include "engine/anim/Animator.h"

namespace {

// Walks from the joint up to the root, so naming a joint also covers everything below it. With
// "spine" in the mask, a head that hangs from the spine is in. An empty mask covers the whole
// body.
bool IsInMask(const Model& model, int joint, const std::vector<std::string>& mask) {
    for (; joint >= 0; joint = model.joints[joint].parent) {
        if (std::ranges::find(mask, model.joints[joint].name) != mask.end()) return true;
    }
    return mask.empty();
}

}  // namespace

std::string_view Animator::CurrentState(int layer) {
    const Clip* clip = Prepare() ? mixers.at(layer).Current() : nullptr;
    return clip ? clip->name : std::string_view();
}

void Animator::Play(std::string_view state, float share, int layer) {
    StartState(state, layer, 0, share);
}

void Animator::CrossFade(std::string_view state, float fadeShare, int layer) {
    StartState(state, layer, fadeShare, 0);
}

void Animator::Sample(const Model& model, Pose pose) const {
    for (std::size_t layer = 0; layer < mixers.size(); ++layer) {
        // The layer works on a copy that starts from the layers below, and only joints in its mask
        // are taken over.
        std::array<JointPose, Model::maxJoints> changed;
        std::ranges::copy(pose, changed.begin());
        mixers[layer].Sample(model, Pose(changed).first(pose.size()));
        for (int joint = 0; joint < std::ssize(pose); ++joint) {
            if (IsInMask(model, joint, clips->layers[layer].mask)) pose[joint] = changed[joint];
        }
    }
}

void Animator::Advance(float seconds, std::vector<AnimationEvent>& events) {
    if (!Prepare()) return;
    usedTriggers.clear();
    for (std::size_t layer = 0; layer < mixers.size(); ++layer) {
        FollowRules(clips->layers[layer], mixers[layer]);
        SteerBlend(mixers[layer], seconds);
        mixers[layer].Advance(seconds, events);
    }
    // Cleared after the last layer, so that one layer cannot use up a trigger before another has
    // seen it.
    for (const int trigger : usedTriggers) values[trigger] = 0;
    hasAdvanced = true;
}

bool Animator::Prepare() {
    // Mixers double as the sign that setup is done.
    if (!mixers.empty()) return true;
    if (!FindClips()) return false;
    values.resize(clips->parameters.size());
    for (const ClipSet::StateLayer& layer : clips->layers) {
        mixers.emplace_back();
        if (layer.start) mixers.back().Start(*layer.start, 0);
    }
    return true;
}

void Animator::Set(std::string_view name, Kind kind, float value) {
    if (const auto index = Prepare() ? clips->FindParameter(name, kind) : std::nullopt) values[*index] = value;
}

float Animator::Get(std::string_view name, Kind kind) {
    const auto index = Prepare() ? clips->FindParameter(name, kind) : std::nullopt;
    return index ? values[*index] : 0;
}

void Animator::StartState(std::string_view state, int layer, float fadeShare, float share) {
    const Clip* clip = ClipNamed(state);
    if (!clip || !Prepare()) return;
    Mixer& mixer = mixers.at(layer);
    // Leaving a 2 second state with a share of 0.25 fades for 0.5 seconds. Before the first
    // advance, or with nothing playing, it cuts.
    mixer.Start(*clip, hasAdvanced && mixer.Current() ? fadeShare * mixer.Current()->length : 0, share);
    MarkStarted();
}

void Animator::FollowRules(const ClipSet::StateLayer& layer, Mixer& mixer) {
    const auto rule = std::ranges::find_if(layer.rules, [&](const auto& candidate) { return Holds(candidate, mixer); });
    // The first rule that holds decides alone. If it has to wait, later rules are not tried and
    // its triggers stay set for another frame.
    if (rule == layer.rules.end() || (rule->waits && mixer.IsBusy())) return;

    bool isTriggered = false;
    for (const auto [parameter, wanted] : rule->when) {
        // A rule that asks for a trigger to be unset does not use it up.
        if (!wanted || clips->parameters[parameter].kind != Kind::Trigger) continue;
        usedTriggers.push_back(parameter);
        isTriggered = true;
    }
    // A trigger plays a one-shot state again even while it is current; a loop just goes on.
    const bool restarts = isTriggered && !rule->to->loops;
    // The first picture already shows the right state, in place of a fade from a pose that nobody saw.
    if (rule->to != mixer.Current() || restarts) mixer.Start(*rule->to, hasAdvanced ? rule->fadeSeconds : 0);
}

bool Animator::Holds(const ClipSet::Rule& rule, const Mixer& mixer) const {
    // A rule with no "from" applies in any state.
    if (!rule.from.empty() && std::ranges::find(rule.from, mixer.Current()) == rule.from.end()) return false;
    return std::ranges::all_of(rule.when,
                               [&](auto condition) { return (values[condition.parameter] != 0) == condition.wanted; });
}

/// The blend trails its parameters a little, so that a sudden change of direction does not snap the legs.
void Animator::SteerBlend(Mixer& mixer, float seconds) {
    constexpr float unitsPerSecond = 10;
    const Clip* clip = mixer.Current();
    if (!clip || clip->blend.empty()) return;
    const Vec2 wanted(GetFloat(clip->blendParameters[0]), GetFloat(clip->blendParameters[1]));
    const bool isStarting = mixer.Progress() == 0 || !hasAdvanced;
    // At 10 units per second, a swing from -1 to 1 takes 0.2 seconds.
    mixer.blendPosition = isStarting ? wanted : MoveTowards(mixer.blendPosition, wanted, unitsPerSecond * seconds);
}
