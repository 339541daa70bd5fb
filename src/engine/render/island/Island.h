#pragma once

#include <memory>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/island/IslandDefinition.h"
#include "engine/scene/Node.h"

/// Draws the land, the shore and the sea of a definition, at its node's position. Of several live islands only the one
/// enabled last is drawn, since its sea reaches the horizon.
class Island : public Behaviour {
public:
    explicit Island(std::shared_ptr<const IslandDefinition> definition) : definition(std::move(definition)) {}

    std::shared_ptr<const IslandDefinition> definition;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives the node an `Island`, and a `Scenery` of its props. Nothing gets a collider.
Island& AddIsland(Node& node, IslandDefinition definition);

/// The "ground" of each level in assets/levels.
const AssetLibrary<IslandDefinition>& Islands();
