/*
 * Puts an island into the scene: `AddIsland` turns the definition's props into scenery pieces and
 * hands the definition to an `Island`, which is on the roster while it is enabled. `Islands`
 * parses definitions out of the level files.
 */
#include "engine/render/island/Island.h"

#include "engine/render/Roster.h"
#include "engine/render/Scenery.h"

void Island::OnEnable() {
    Roster<Island>::Join(*this);
}

void Island::OnDisable() {
    Roster<Island>::Leave(*this);
}

Island& AddIsland(Node& node, IslandDefinition definition) {
    auto& scenery = node.Add<Scenery>();
    scenery.material.givesWay = true;
    for (const IslandDefinition::Prop& prop : definition.props) {
        const Mat4 matrix = Compose(prop.position, Euler(0, prop.heading, 0), Vec3(prop.scale));
        // A prop whose model is not found is left out.
        if (const Model* model = Models().Find(prop.model)) scenery.pieces.push_back({model, matrix});
    }
    // Moved only here, since the loop above still reads the props.
    return node.Add<Island>(std::make_shared<IslandDefinition>(std::move(definition)));
}

const AssetLibrary<IslandDefinition>& Islands() {
    static const AssetLibrary<IslandDefinition> library(
        "island", AssetPath("levels"),
        [](const std::string&, const AssetValue& level) { return IslandDefinition::Parse(level["ground"]); });
    return library;
}
