#include "content/run/GameplayTemplates.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "content/base/BaseTemplates.h"
#include "content/base/TurretTemplates.h"
#include "content/combat/FieldTemplates.h"
#include "content/combat/PlayerTemplates.h"
#include "content/combat/ProjectileTemplates.h"
#include "content/combat/WeaponTemplates.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/enemies/WaveBossTemplates.h"
#include "content/run/FloatingTextTemplates.h"
#include "content/run/LevelTemplates.h"
#include "content/run/PickupTemplates.h"
#include "content/run/PropTemplates.h"
#include "content/ui/Hud.h"
#include "content/ui/Widgets.h"
#include "content/ultimates/UltimateTemplates.h"
#include "engine/nav/NavGrid.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/run/GameplayManager.h"

namespace {

/// These come first, so that an effect that needs more than particles can be replaced under its name.
void AddPlainEffects(PrefabData& data) {
    for (const std::string& name : Effect::Library().Names()) {
        const Template effect(name, [name](Node& root) {
            if (Effect::Library().Find(name)->isForInterface) {
                UiParticles::AddTo(root, name);
            } else {
                root.Add<ParticleEffect>(name);
            }
        });
        data.VFX.push_back(effect);
        data.Prefabs.push_back(effect);
    }
}

/// A template that replaces a plain effect in one list replaces it in the other too, so that the name means one thing
/// wherever it is asked for and the pool's one queue for it holds one kind of object.
void ReplaceEffectsInBothLists(PrefabData& data, std::size_t plainEffectCount) {
    const auto replacementsIn = [plainEffectCount](const std::vector<Template>& list) {
        std::vector<Template> replacements;
        for (const Template& entry : list | std::views::drop(plainEffectCount)) {
            if (Effect::Library().Has(entry.Name())) replacements.push_back(entry);
        }
        return replacements;
    };
    const std::vector<Template> general = replacementsIn(data.Prefabs);
    std::ranges::copy(replacementsIn(data.VFX), std::back_inserter(data.Prefabs));
    std::ranges::copy(general, std::back_inserter(data.VFX));
}

void AddPiggyBankTemplates(PrefabData& data) {
    data.Prefabs.push_back(NamedFlyingIcon("PiggyNotification", "piggy-bank", 3.5f));
    data.Prefabs.push_back(NamedFlyingIcon("PiggyPayout", "wood"));
}

PrefabData AllTemplates() {
    PrefabData data;
    AddPlainEffects(data);
    const std::size_t plainEffectCount = data.VFX.size();

    AddLevelTemplates(data);
    AddPlayerTemplates(data);
    AddWeaponTemplates(data);
    AddProjectileTemplates(data);
    AddFieldTemplates(data);
    AddUltimateTemplates(data);
    AddEnemyTemplates(data);
    AddWaveBossTemplates(data);
    AddFloatingTextTemplates(data);
    AddPickupTemplates(data);
    AddPropTemplates(data);
    AddTurretTemplates(data);
    AddBaseTemplates(data);
    AddTopPanelTemplate(data);
    AddPiggyBankTemplates(data);
    ReplaceEffectsInBothLists(data, plainEffectCount);

    return data;
}

}  // namespace

void BuildGameplayManager(Node& root) {
    root.Add<NavGrid>().layout = {.width = 48, .depth = 60};
    root.Add<GameplayManager>().PrefabData = AllTemplates();
}
