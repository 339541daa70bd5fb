#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/services/CallTag.h"

/// The scheduler behind `CallAfter`, `StopCall` and `IsCallActive`. A manager.
///
/// Calls that are due in one frame run in the order they were scheduled. A tag is active from its latest scheduling
/// until it is cancelled or any call under it has come due, and a call whose tag is not active is dropped. So of two
/// calls under one tag only the first that is due runs, and a call cannot schedule its own tag again.
class AnimationManager : public Behaviour {
public:
    /// An owner that is empty or already gone counts as none.
    void CallAfterByExtension(std::function<void()> action, float duration, CallTag tag, bool isTimeScaleDependent,
                              Ref<Object> owner);
    void StopCallByExtension(CallTag tag);
    bool IsCallActiveByExtension(CallTag tag) const;

private:
    static constexpr std::uint32_t noSlot = UINT32_MAX;

    struct TolmoAnimation {
        std::function<void()> action;
        float duration = 0;
        float timer = 0;
        CallTag tag;
        /// Its tag's place in `tagSlots`, so that the frame's check of the tag looks nothing up.
        std::uint32_t slot = noSlot;
        bool isTimeScaleDependent = true;
        bool isThereOwner = false;
        Ref<Object> owner;
    };
    /// A tag that is active, or that calls still carry.
    struct TagSlot {
        CallTag tag;
        int calls = 0;
        bool isActive = false;
    };

    void OnCreate() override;
    void OnFrame() override;

    void ApplyCancellations();
    /// Times one call and runs it when it is due. True when it is over.
    bool Advance(TolmoAnimation& call);
    void Release(CallTag tag);

    /// Where the tag's slot is, or would be, in `slotsByTag`.
    std::vector<std::uint32_t>::const_iterator PlaceOf(CallTag tag) const;
    /// `noSlot` when no call holds the tag and it is not active.
    std::uint32_t Find(CallTag tag) const;
    std::uint32_t SlotOf(CallTag tag);
    void Deactivate(std::uint32_t slot);
    /// For a call that is over.
    void Forget(const TolmoAnimation& call);
    void FreeIfUnused(std::uint32_t slot);

    std::vector<TolmoAnimation> activeAnimations;
    std::vector<TolmoAnimation> newAnimations;
    std::vector<CallTag> deletionTags;
    std::vector<TagSlot> tagSlots;
    std::vector<std::uint32_t> freeSlots;
    /// The slots in use, sorted by their tags.
    std::vector<std::uint32_t> slotsByTag;
};
