#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"

/// Calls its subscribers at once, in the order they subscribed. A raise works on the list as it was when it began, so
/// handlers may subscribe, unsubscribe, raise again or destroy the event. A subscription ends with its owner, so a
/// handler may capture the owner's `this`. A copy of an event (in a clone) has no subscribers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    void Subscribe(const Object& owner, Handler handler) { Add({owner.Handle(), std::move(handler)}); }

    template <class Owner>
    void Subscribe(Owner& owner, void (Owner::*method)(Args...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Lasts until `Clear`. The handler must keep nothing that may die before the event does.
    void Subscribe(Handler handler) { Add({ObjectHandle(), std::move(handler)}); }

    /// Ends all of this owner's subscriptions.
    void Unsubscribe(const Object& owner) {
        std::erase_if(Editable(), [&](const Subscriber& subscriber) { return subscriber.owner == owner.Handle(); });
    }

    void Clear() { subscribers.reset(); }
    bool IsEmpty() const { return !subscribers || subscribers->empty(); }

    void Raise(Args... args) const {
        const auto snapshot = subscribers;
        if (!snapshot) return;
        for (const Subscriber& subscriber : *snapshot) {
            if (!subscriber.HasLostOwner()) subscriber.handler(args...);
        }
    }

private:
    struct Subscriber {
        ObjectHandle owner;
        Handler handler;

        bool HasLostOwner() const { return owner != ObjectHandle() && !owner.IsAlive(); }
    };
    using List = std::vector<Subscriber>;

    void Add(Subscriber subscriber) {
        List& list = Editable();
        std::erase_if(list, [](const Subscriber& old) { return old.HasLostOwner(); });
        list.push_back(std::move(subscriber));
    }

    /// The list is copied only when a raise is walking it.
    List& Editable() {
        if (!subscribers) subscribers = std::make_shared<List>();
        if (subscribers.use_count() > 1) subscribers = std::make_shared<List>(*subscribers);
        return *subscribers;
    }

    std::shared_ptr<List> subscribers;
};
