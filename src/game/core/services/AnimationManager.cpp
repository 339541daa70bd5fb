/*
 * Runs actions after a delay, counted frame by frame. New calls wait in one list and join the
 * active one in `OnFrame`, after the cancellations are applied. Calls with a tag share a slot that
 * counts them and tells whether the tag is active; `slotsByTag` holds the slot numbers sorted by
 * tag for binary search, and emptied slots are reused.
 */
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
    std::uint32_t slot = noSlot;
    if (tag) {
        slot = SlotOf(tag);
        ++tagSlots[slot].calls;
        tagSlots[slot].isActive = true;
    }
    newAnimations.push_back({.action = std::move(action),
                             .duration = duration,
                             .tag = tag,
                             .slot = slot,
                             .isTimeScaleDependent = isTimeScaleDependent,
                             .isThereOwner = static_cast<bool>(owner),
                             .owner = owner});
}

void AnimationManager::StopCallByExtension(CallTag tag) {
    if (!tag) return;
    // The tag reads as inactive at once, while its calls are removed in the next `OnFrame`.
    deletionTags.push_back(tag);
    Release(tag);
}

bool AnimationManager::IsCallActiveByExtension(CallTag tag) const {
    const std::uint32_t slot = Find(tag);
    return slot != noSlot && tagSlots[slot].isActive;
}

void AnimationManager::OnFrame() {
    // Before the new calls join, so that cancelling and scheduling again restarts a timer.
    ApplyCancellations();
    // An action may schedule calls while the loop below runs. They land in `newAnimations`, so the
    // list being walked does not change under it.
    std::ranges::move(newAnimations, std::back_inserter(activeAnimations));
    newAnimations.clear();

    auto kept = activeAnimations.begin();
    for (TolmoAnimation& call : activeAnimations) {
        if (Advance(call)) continue;
        // Closes the gaps in place and keeps the order. The address test avoids moving a call onto
        // itself.
        if (&*kept != &call) *kept = std::move(call);
        ++kept;
    }
    activeAnimations.erase(kept, activeAnimations.end());
}

void AnimationManager::ApplyCancellations() {
    if (deletionTags.empty()) return;
    // The binary search below needs sorted tags. Calls without a tag never match, since
    // `StopCallByExtension` turns an empty tag away.
    std::ranges::sort(deletionTags);
    std::erase_if(activeAnimations, [this](const TolmoAnimation& call) {
        if (!std::ranges::binary_search(deletionTags, call.tag)) return false;
        Forget(call);
        return true;
    });
    deletionTags.clear();
}

bool AnimationManager::Advance(TolmoAnimation& call) {
    // The first call of a tag to finish ends the others too: with delays of 1 and 3 seconds, the
    // first runs, the slot turns inactive, and the second is dropped here without running.
    if (call.slot != noSlot && !tagSlots[call.slot].isActive) {
        Forget(call);
        return true;
    }
    call.timer += call.isTimeScaleDependent ? Time::Delta() : Time::UnscaledDelta();
    if (call.timer < call.duration) return false;

    // `isThereOwner` tells a call that never had an owner, which runs, from one whose owner is
    // gone, which ends without running.
    if (call.action && (call.owner || !call.isThereOwner)) Guarded("A delayed call", call.action);
    // The call is still counted at this point, so the slot cannot be freed before `Forget` below.
    if (call.slot != noSlot) Deactivate(call.slot);
    Forget(call);
    return true;
}

void AnimationManager::Release(CallTag tag) {
    if (const std::uint32_t slot = Find(tag); slot != noSlot) Deactivate(slot);
}

std::vector<std::uint32_t>::const_iterator AnimationManager::PlaceOf(CallTag tag) const {
    return std::ranges::lower_bound(slotsByTag, tag, {}, [this](std::uint32_t slot) { return tagSlots[slot].tag; });
}

std::uint32_t AnimationManager::Find(CallTag tag) const {
    const auto found = PlaceOf(tag);
    return found != slotsByTag.end() && tagSlots[*found].tag == tag ? *found : noSlot;
}

std::uint32_t AnimationManager::SlotOf(CallTag tag) {
    const auto found = PlaceOf(tag);
    if (found != slotsByTag.end() && tagSlots[*found].tag == tag) return *found;
    std::uint32_t slot = 0;
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(tagSlots.size());
        tagSlots.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    tagSlots[slot] = {.tag = tag};
    // `found` is still valid, since only `tagSlots` and `freeSlots` were changed since the search.
    // Inserting there keeps the index sorted.
    slotsByTag.insert(found, slot);
    return slot;
}

void AnimationManager::Deactivate(std::uint32_t slot) {
    tagSlots[slot].isActive = false;
    FreeIfUnused(slot);
}

void AnimationManager::Forget(const TolmoAnimation& call) {
    if (call.slot == noSlot) return;
    --tagSlots[call.slot].calls;
    FreeIfUnused(call.slot);
}

void AnimationManager::FreeIfUnused(std::uint32_t slot) {
    const TagSlot& unused = tagSlots[slot];
    // Both conditions matter. A stopped tag with one pending call has `isActive` false but `calls`
    // 1, and the slot must stay until that call is dropped, or a new tag could take it over while
    // the old call still refers to it.
    if (unused.calls > 0 || unused.isActive) return;
    // The search reads tags through the slots, so the slot must keep its tag until it has left the
    // index.
    slotsByTag.erase(PlaceOf(unused.tag));
    freeSlots.push_back(slot);
}
