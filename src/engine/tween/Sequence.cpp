#include "engine/scene/Engine.h"
#include "engine/tween/Runner.h"
#include "engine/tween/Tween.h"

namespace tween {

namespace {

/// A member that only has a length and callbacks.
class Interval final : public Timeline {
public:
    using Timeline::Timeline;

private:
    void Show(double, int) override {}
};

struct Member {
    std::unique_ptr<Timeline> timeline;
    float startTime;
};

/// Emptied lists of members, kept for the next sequences as the memory of timelines is. Never destroyed, so that they
/// stay reachable to the end, as the leak checker wants.
std::vector<std::vector<Member>>& IdleMemberLists() {
    static auto* lists = new std::vector<std::vector<Member>>();
    return *lists;
}

std::vector<Member> TakeMemberList() {
    std::vector<std::vector<Member>>& idle = IdleMemberLists();
    if (idle.empty()) return {};
    std::vector<Member> list = std::move(idle.back());
    idle.pop_back();
    return list;
}

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Ref<Object> owner) : Timeline(owner, 0), members(TakeMemberList()) {}
    SequenceTimeline(const SequenceTimeline&) = delete;
    SequenceTimeline& operator=(const SequenceTimeline&) = delete;
    ~SequenceTimeline() override {
        members.clear();
        IdleMemberLists().push_back(std::move(members));
    }

    void Append(std::unique_ptr<Timeline> member) {
        lastAppendTime = seconds;
        Join(std::move(member));
    }

    void Join(std::unique_ptr<Timeline> member) {
        if (!member) return;
        if (member->loopCount == endless) member->loopCount = 1;
        seconds = std::max(seconds, lastAppendTime + static_cast<float>(member->TotalSeconds()));
        members.push_back({std::move(member), lastAppendTime});
    }

    void AppendInterval(float length, Tween::Callback atEnd) {
        auto interval = std::make_unique<Interval>(target, length);
        interval->onComplete = std::move(atEnd);
        Append(std::move(interval));
    }

private:
    void Show(double time, int shift) override {
        const bool isBackward = time < std::exchange(shownTime, time);
        const int thisShow = ++showCount;
        // Backward, the earlier of two members on one value must write last.
        for (std::size_t i = 0; i < members.size() && CanGoOn() && showCount == thisShow; ++i) {
            const Member& member = members[isBackward ? members.size() - 1 - i : i];
            if (isBackward && time < member.startTime) {
                member.timeline->Rewind(shift);
            } else {
                // At the end no member may be left a rounding error short of its own.
                member.timeline->Seek(time >= LoopSeconds() ? infinity : time - member.startTime, shift);
            }
        }
    }

    void ShowStart(int shift) override {
        shownTime = 0;
        ++showCount;
        for (auto member = members.rbegin(); member != members.rend(); ++member) member->timeline->Rewind(shift);
    }

    std::vector<Member> members;
    float lastAppendTime = 0;
    double shownTime = 0;
    /// Tells a `Show` that a member's callback has completed or restarted the sequence.
    int showCount = 0;
};

SequenceTimeline* AsSequence(const Ref<Timeline>& timeline) {
    return static_cast<SequenceTimeline*>(timeline.Get());
}

}  // namespace

Sequence::Sequence(Ref<Object> owner) : Tween(Service<Runner>().Add(std::make_unique<SequenceTimeline>(owner))) {}

Sequence Sequence::Append(Tween member) const {
    auto taken = Service<Runner>().Take(member.TimelineRef().Get());
    if (auto* sequence = AsSequence(TimelineRef())) sequence->Append(std::move(taken));
    return *this;
}

Sequence Sequence::Join(Tween member) const {
    auto taken = Service<Runner>().Take(member.TimelineRef().Get());
    if (auto* sequence = AsSequence(TimelineRef())) sequence->Join(std::move(taken));
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    if (auto* sequence = AsSequence(TimelineRef())) sequence->AppendInterval(seconds, nullptr);
    return *this;
}

Sequence Sequence::Call(Callback callback) const {
    if (auto* sequence = AsSequence(TimelineRef())) sequence->AppendInterval(0, std::move(callback));
    return *this;
}

}  // namespace tween
