#pragma once

#include "engine/anim/Rig.h"
#include "engine/render/Material.h"

/// Draws the `Rig` of its node while it is live. All renderers of one model are drawn together, so the model must last
/// as long as the engine.
class ModelRenderer : public Behaviour {
public:
    Material material;

    /// Null when the node has none.
    Rig* GetRig() const;
    /// Around the model at rest, in the world; empty without a model.
    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    mutable Ref<Rig> rig;
};

/// Gives the node a `Rig` of that model, and its renderer.
ModelRenderer& AddModel(Node& node, std::string_view model);
ModelRenderer& AddModel(Node& node, const Model& model);
