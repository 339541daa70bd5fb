#pragma once

#include "engine/mesh/Model.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

/// Many models that never move, drawn without a node for each.
class Scenery : public Behaviour {
public:
    struct Piece {
        const Model* model;
        /// In the node's space.
        Mat4 matrix;
    };

    std::vector<Piece> pieces;
    Material material;

private:
    void OnEnable() override;
    void OnDisable() override;
};
