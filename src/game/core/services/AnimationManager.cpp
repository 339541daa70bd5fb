#include "game/core/services/AnimationManager.h"

#include <algorithm>

#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"
#include "game/core/RootManager.h"

void AnimationManager::OnCreate() {
    RootManager::animManager = this;
}

void AnimationManager::CallAfterByExtension(std::function<void()> action, float duration, CallTag tag,
                                            bool isTimeScaleDependent, Ref<Object> owner) {
    newAnimations.push_back({.action = std::move(action),
                             .duration = duration,
                             .tag = tag,
                             .isTimeScaleDependent = isTimeScaleDependent,
                             .isThereOwner = static_cast<bool>(owner),
                             .owner = owner});
    if (tag && !IsCallActiveByExtension(tag)) animationByKey.insert(std::ranges::lower_bound(animationByKey, tag), tag);
}

void AnimationManager::StopCallByExtension(CallTag tag) {
    if (!tag) return;
    deletionTags.push_back(tag);
    Release(tag);
}

bool AnimationManager::IsCallActiveByExtension(CallTag tag) const {
    return std::ranges::binary_search(animationByKey, tag);
}

void AnimationManager::OnFrame() {
    // Before the new calls join, so that cancelling and scheduling again restarts a timer.
    ApplyCancellations();
    std::ranges::move(newAnimations, std::back_inserter(activeAnimations));
    newAnimations.clear();

    auto kept = activeAnimations.begin();
    for (TolmoAnimation& call : activeAnimations) {
        if (Advance(call)) continue;
        if (&*kept != &call) *kept = std::move(call);
        ++kept;
    }
    activeAnimations.erase(kept, activeAnimations.end());
}

void AnimationManager::ApplyCancellations() {
    if (deletionTags.empty()) return;
    std::ranges::sort(deletionTags);
    std::erase_if(activeAnimations,
                  [this](const TolmoAnimation& call) { return std::ranges::binary_search(deletionTags, call.tag); });
    deletionTags.clear();
}

bool AnimationManager::Advance(TolmoAnimation& call) {
    if (call.tag && !IsCallActiveByExtension(call.tag)) return true;
    call.timer += call.isTimeScaleDependent ? Time::Delta() : Time::UnscaledDelta();
    if (call.timer < call.duration) return false;

    if (call.action && (call.owner || !call.isThereOwner)) Guarded("A delayed call", call.action);
    Release(call.tag);
    return true;
}

void AnimationManager::Release(CallTag tag) {
    const auto found = std::ranges::equal_range(animationByKey, tag);
    animationByKey.erase(found.begin(), found.end());
}
