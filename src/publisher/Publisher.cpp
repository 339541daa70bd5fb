/*
 * Reports readiness once: `FinishInit` sets the flag before it raises the event, so that later
 * subscribers are called at once.
 */
#include "publisher/Publisher.h"

#include <utility>

void Publisher::SubscribeToInitFinished(const Object& owner, std::function<void()> callback) {
    if (isInitFinished) {
        callback();
    } else {
        initFinished.Subscribe(owner, std::move(callback));
    }
}

void Publisher::FinishInit() {
    if (!std::exchange(isInitFinished, true)) initFinished.Raise();
}
