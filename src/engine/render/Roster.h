#pragma once

#include <vector>

#include "engine/scene/Engine.h"

/// The service that lists the live behaviours of one class, in the order in which they were enabled.
template <class T>
class Roster {
public:
    static const std::vector<T*>& All() { return Service<Roster>().members; }
    static void Join(T& member) { Service<Roster>().members.push_back(&member); }
    static void Leave(T& member) { std::erase(Service<Roster>().members, &member); }

private:
    std::vector<T*> members;
};
