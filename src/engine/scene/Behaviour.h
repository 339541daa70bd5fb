#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class Collider;
class Collider2D;
class Node;
struct Contact;

/// A component of a node, which owns it. Override the hooks that are needed; the per-frame ones cost nothing
/// otherwise. A constructor only sets fields: `node()` is usable from `Node::Add`'s return on.
class Behaviour : public Object {
public:
    Behaviour() = default;
    /// For `Clone`: the copy keeps `IsEnabled` and starts its life anew.
    Behaviour(const Behaviour& original)
        : Object(original), unusedHooks(original.unusedHooks), isEnabled(original.isEnabled) {}

    Node& node() const { return *owner; }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy: true from `OnEnable` until `OnDisable`.
    bool IsLive() const { return isLive; }
    bool HasHadFirstFrame() const { return hasHadFirstFrame; }

    /// Runs the routine up to its first wait. It ends when the node is deactivated or this behaviour destroyed, and
    /// does not begin on an inactive node.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Class and node path, for the log.
    std::string Describe() const;

    // Sent through `Node::Send` after a physics step.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnContactEnter2D(Collider2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}

protected:
    /// Once, when the node is first active in the hierarchy, enabled or not. Children come before their parent.
    virtual void OnCreate() {}
    /// After `OnCreate`, and again at every showing.
    virtual void OnEnable() {}
    /// Once, later than creation and before the first of the per-frame hooks.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only when `OnCreate` has run. The whole tree that is being destroyed can still be read.
    virtual void OnDestroy() {}
    /// The application is closing; what is saved now is still written.
    virtual void OnQuit() {}

    /// Asks for `OnNodeMoved` and `OnNodeChanged` while this behaviour is live. Call it in the constructor or
    /// `OnCreate`.
    void WatchNode();
    /// For the constructor of a class that has no per-frame hook and comes by the thousand. One that is hidden before
    /// its first frame would otherwise be looked at in every frame until it is shown.
    void ForgoFrameHooks() { unusedHooks = PhysicsStep | Frame | LateFrame; }

private:
    friend class Cloner;
    friend class Engine;
    friend class Node;

    enum Hook : std::uint8_t { PhysicsStep = 1, Frame = 2, LateFrame = 4 };

    // A per-frame hook that is not overridden takes itself off its list when first called.
    virtual void OnPhysicsStep() { unusedHooks |= PhysicsStep; }
    virtual void OnFrame() { unusedHooks |= Frame; }
    virtual void OnLateFrame() { unusedHooks |= LateFrame; }

    /// The world pose has changed since it was last read; not sent again until it has been read. Only take note here:
    /// the change is still spreading through the tree.
    virtual void OnNodeMoved() {}
    /// The node's tag, layer or sibling index has changed, or it or an ancestor has a new parent.
    virtual void OnNodeChanged() {}

    /// Sends whichever of the life-cycle hooks the node's state now calls for.
    void Refresh();
    void RunFirstFrame();
    void Finish();
    void Call(void (Behaviour::*hook)());

    /// How to copy the most derived class; set by `Node::Add`. Null when it cannot be copied.
    struct Copier {
        std::size_t size;
        Behaviour* (*copy)(const Behaviour& original, void* memory);
    };

    Node* owner = nullptr;
    const Copier* copier = nullptr;
    std::uint8_t unusedHooks = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isLive = false;
    bool isAwaitingFirstFrame = false;
    bool hasHadFirstFrame = false;
    bool isFinished = false;
    bool hasStartedRoutines = false;
    bool watchesNode = false;
};
