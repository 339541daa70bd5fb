/*
 * Keeps a renderer in the roster of its kind from enabling to disabling, and finds the rig that
 * gives it a model.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/render/Roster.h"

Rig* ModelRenderer::GetRig() const {
    // Searched for again while none is held, so a rig added after the renderer is still found.
    if (!rig) rig = node().Find<Rig>();
    return rig.Get();
}

Bounds ModelRenderer::WorldBounds() const {
    const Model* model = GetRig() ? rig->GetModel() : nullptr;
    return model ? model->mesh.bounds.Transformed(node().WorldMatrix()) : Bounds();
}

void ModelRenderer::OnEnable() {
    Roster<ModelRenderer>::Join(*this);
}

void ModelRenderer::OnDisable() {
    Roster<ModelRenderer>::Leave(*this);
}

ModelRenderer& AddModel(Node& node, std::string_view model) {
    node.Add<Rig>(model);
    return node.Add<ModelRenderer>();
}

ModelRenderer& AddModel(Node& node, const Model& model) {
    node.Add<Rig>(&model);
    return node.Add<ModelRenderer>();
}
