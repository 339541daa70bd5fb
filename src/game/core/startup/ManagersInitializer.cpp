/*
 * Creates the listed managers under this node, which is kept across scenes only if it has
 * children.
 */
#include "game/core/startup/ManagersInitializer.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

void ManagersInitializer::OnCreate() {
    for (const Template& manager : Managers) {
        if (manager) Instantiate(manager, {.parent = &node()});
    }
    if (node().ChildCount() > 0) Service<Scenes>().KeepAcrossScenes(node());
}
