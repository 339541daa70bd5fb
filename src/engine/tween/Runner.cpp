/*
 * Advances the playing tweens in the Tweens phase and finds them by target or name for the free
 * functions. Callbacks may kill, add or take tweens during a walk, so entries stay in place, dead
 * or null, until Advance erases them after its own walk.
 */
#include "engine/tween/Runner.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"
#include "engine/tween/Tween.h"

namespace tween {

namespace {

template <class Visit>
void ForEachTween(Visit&& visit) {
    if (Runner* runner = Engine::FindService<Runner>()) runner->ForEach(visit);
}

void ControlTweensOf(Ref<Object> target, void (Tween::*control)() const) {
    ForEachTween([&](Timeline& timeline) {
        if (timeline.Targets(target)) (Tween(timeline).*control)();
    });
}

}  // namespace

Runner::Runner() {
    Engine::Current().On(Phase::Tweens, [this] { Advance(); });
}

Ref<Timeline> Runner::Add(std::unique_ptr<Timeline> timeline) {
    if (!timeline->CanGoOn()) return {};
    return timelines.emplace_back(std::move(timeline)).get();
}

std::unique_ptr<Timeline> Runner::Take(const Timeline* timeline) {
    // Searched from the newest, as a member is usually made just before it is handed over. The
    // match leaves a null entry, which ForEach passes over.
    for (auto owned = timelines.rbegin(); timeline && owned != timelines.rend(); ++owned) {
        if (owned->get() == timeline) return std::move(*owned);
    }
    return nullptr;
}

void Runner::Advance() {
    ForEach([](Timeline& timeline) {
        try {
            timeline.Advance();
        } catch (...) {
            // Left alive, it would fail again in every frame.
            timeline.Kill();
            Log::Error("A tween: {}", CurrentFault());
        }
    });
    std::erase_if(timelines, [](const auto& timeline) { return !timeline || !timeline->CanGoOn(); });
}

void Kill(Ref<Object> target) {
    ControlTweensOf(target, &Tween::Kill);
}

void Complete(Ref<Object> target) {
    ControlTweensOf(target, &Tween::Complete);
}

bool IsTweening(Ref<Object> target) {
    bool isTweening = false;
    // IsActive leaves out a tween that is inside its own onComplete: its last loop is done, but it
    // has not been killed yet.
    ForEachTween([&](Timeline& timeline) { isTweening |= timeline.Targets(target) && timeline.IsActive(); });
    return isTweening;
}

void KillNamed(std::string_view name) {
    ForEachTween([name](Timeline& timeline) {
        // Without the first check an empty name would kill every unnamed tween.
        if (!name.empty() && timeline.name == name) timeline.Kill();
    });
}

}  // namespace tween
