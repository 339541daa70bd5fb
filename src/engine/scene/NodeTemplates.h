/*
 * Attaches behaviours to a node and finds them by type. `Add` stores a copier for each copyable
 * class, which is what lets a tree be cloned without knowing its classes. The searches of a
 * subtree all run through `VisitTree`, whose visitor decides by its return value whether to go on,
 * while `Send` calls one hook on the node's own behaviours.
 */
#pragma once

// The bodies of Node's member templates. Included by Node.h alone.

template <std::derived_from<Behaviour> T, class... Args>
T& Node::Add(Args&&... args) {
    // A clone reserves its memory with the plain operator new.
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    T* behaviour = new T(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        // One static copier serves all behaviours of class `T`, so its address stays valid for as
        // long as they live. The lambda restores the concrete type that the cloner does not know.
        static constexpr Behaviour::Copier copier{sizeof(T), [](const Behaviour& original, void* memory) -> Behaviour* {
                                                      return new (memory) T(static_cast<const T&>(original));
                                                  }};
        static_cast<Behaviour*>(behaviour)->copier = &copier;
    }
    Attach(*behaviour);
    return *behaviour;
}

template <class T>
T* Node::Find() const {
    for (Behaviour* behaviour : behaviours) {
        if (T* match = dynamic_cast<T*>(behaviour)) return match;
    }
    return nullptr;
}

template <class T>
T& Node::Get() const {
    if (T* match = Find<T>()) return *match;
    ThrowMissing(typeid(T));
}

/// Visits each `T` until `visit` returns true, and tells whether it did.
template <class T, class Visit>
bool Node::VisitTree(Search search, Visit&& visit) const {
    // The node's own behaviours come before its children's, so a search that stops at the first
    // match prefers the nearest along each branch.
    for (Behaviour* behaviour : behaviours) {
        if (T* match = dynamic_cast<T*>(behaviour); match && visit(*match)) return true;
    }
    for (const Node* child : children) {
        // An inactive child hides its whole subtree. The node the search starts from is not
        // tested, so its own behaviours are visited even when it is inactive.
        const bool enters = child->isActiveSelf || search == Search::IncludeInactive;
        if (enters && child->VisitTree<T>(search, visit)) return true;
    }
    return false;
}

template <class T>
T* Node::FindInChildren(Search search) const {
    T* found = nullptr;
    VisitTree<T>(search, [&](T& match) {
        found = &match;
        return true;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> Node::FindAllInChildren(Search search) const {
    std::vector<Ref<T>> found;
    VisitTree<T>(search, [&](T& match) {
        found.emplace_back(&match);
        // Returning false keeps the walk going to the end.
        return false;
    });
    return found;
}

template <class T>
T* Node::FindInParents() const {
    for (const Node* node = this; node; node = node->parent) {
        if (T* match = node->Find<T>()) return match;
    }
    return nullptr;
}

template <class Parameter, class Argument>
void Node::Send(void (Behaviour::*hook)(Parameter), Argument&& argument) {
    // By index: a handler may add behaviours. Those are not told.
    for (std::size_t i = 0, count = behaviours.size(); i < std::min(count, behaviours.size()); ++i) {
        Behaviour& behaviour = *behaviours[i];
        if (!behaviour.isCreated || behaviour.isFinished) continue;
        // The argument is passed as it is, not forwarded: a handler that moved from it would leave
        // nothing for the next. A throw is logged and ends only that behaviour's call.
        try {
            (behaviour.*hook)(argument);
        } catch (...) {
            Log::Error("{}: {}", behaviour.Describe(), CurrentFault());
        }
    }
}
