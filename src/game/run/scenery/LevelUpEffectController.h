#pragma once

#include "engine/scene/Node.h"

class ModelRenderer;
class ParticleEffect;

/// The ghost of a soldier that swells out of the player at a level-up. On the root of the template "LevelUpEffectNew".
class LevelUpEffectController : public Behaviour {
public:
    Ref<ModelRenderer> fadeInMaterial;
    Ref<Node> soldier;
    Ref<ParticleEffect> ps;

private:
    void OnCreate() override;
};
