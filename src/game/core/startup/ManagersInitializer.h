#pragma once

#include <vector>

#include "engine/scene/Template.h"

/// The manager holder: makes the managers as its children, in list order, and keeps them across scenes. The loading
/// controller makes it, once a launch.
class ManagersInitializer : public Behaviour {
public:
    /// Empty entries are skipped.
    std::vector<Template> Managers;

private:
    void OnCreate() override;
};
