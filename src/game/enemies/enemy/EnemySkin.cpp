/*
 * Gives an enemy its looks and connects the actor and equipment to the model that is shown. Most
 * skins are instantiated as a child model, while a zombie already carries its skin controller on
 * its own node and only has it read. Either way the centre, the renderers and the weapon's parent
 * must come from the current model, because attacks and effects work through them.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/EasedTurn.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharEquipment.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"

namespace {

constexpr float petScale = 0.85f;
constexpr float outlineSeconds = 0.1f;
constexpr Color superEliteOutline{1, 0, 0, 1};
constexpr float superEliteOutlineWidth = 1.8f;

EnemySkin NextBanditSkin(bool isElite) {
    using enum EnemySkin;
    static constexpr std::array plain{Arctic, Lee, Sas, Phoenix, Guerilla};
    static constexpr std::array big{GuerillaBig, ArcticBig, LeeBig, SasBig, PhoenixBig};
    // Wave and enemy count together pick the skin: wave 3 with 4 enemies gives 7, and 7 % 5 is 2,
    // so Sas, or LeeBig for an elite. Both lists need the same length, as the remainder is taken
    // from the plain one.
    const std::size_t turn = RootManager::levelManager->currentLevel + Gameplay().enemies.size();
    return (isElite ? big : plain)[turn % plain.size()];
}

// No value means that the skin keeps its own colour.
std::optional<Color> TintOf(ZombieAttackType attackType) {
    switch (attackType) {
        case ZombieAttackType::Rush: return Color{1, 0.9490196f, 0.3601961f, 1};
        case ZombieAttackType::Jump: return Color{1, 0.35f, 0.35f, 1};
        case ZombieAttackType::Ranged: return Color{0.35f, 0.35f, 1, 1};
        case ZombieAttackType::Explode: return Color{0.35f, 1, 0.35f, 1};
        case ZombieAttackType::None: break;
    }
    return std::nullopt;
}

void MarkAsSuperElite(Node& root, ModelRenderer& skin) {
    Instantiate(Gameplay().prefabs["EliteCircleVfx"], {.parent = &root});
    skin.material.outlineWidth = superEliteOutlineWidth;
    // The callback holds the skin by reference, so the tween is tied to that skin as well.
    tween::Value(skin, skin.material.outline, superEliteOutline, outlineSeconds,
                 [&skin](Color color) { skin.material.outline = color; });
}

}  // namespace

void Enemy::SetSkinAndRelatedTransforms() {
    if (enemySkin == EnemySkin::Ignored || enemySkin == EnemySkin::Zombie) return;
    // Indexed is no model of its own, only a request to pick one; any other value names the model
    // directly.
    const EnemySkin skin = enemySkin == EnemySkin::Indexed ? NextBanditSkin(isParagon) : enemySkin;
    // Dressing it again removes the earlier model, which would otherwise show along with the new
    // one.
    if (skinController) Destroy(skinController->node());

    const std::string name = isOnPlayerSide() ? HiredSkinName(skin) : EnumName(skin);
    Node& model = Instantiate(Gameplay().prefabs[name], {.parent = &node()});
    skinController = model.Get<EnemySkinController>();
    if (isPet) model.SetLocalScale(petScale);
    // A blow is struck ahead of the body and a gun fires from where the body holds it, whatever the skin shows.
    model.Add<EasedTurn>();

    // These still point into the earlier model after a change of skin, so all of them are set
    // anew.
    actor->centerPosition = skinController->centerPosition;
    actor->renderer = skinController->renderer;
    equipment->weaponParent = skinController->weaponParent;
    equipment->leftHandWeaponParent = skinController->leftHandWeaponParent;
    animator->animator = model.FindInChildren<Animator>();
}

void Enemy::DoZombieSkinAdjustments() {
    skinController = node().Get<EnemySkinController>();
    actor->centerPosition = skinController->centerPosition;
    actor->renderer = skinController->renderer;
    // The weapon hangs on the body's own node, not on a holder in the skin.
    equipment->weaponParent = node();
    meshAnimator = node().FindInChildren<ClipPlayer>();
    // A random starting point keeps a crowd from running in step.
    meshAnimator->PlayFrom("Run", CosmeticRng().Value());

    ModelRenderer& skin = *actor->renderer.front();
    // Checked first, so a super elite is marked by circle and outline and gets no tint for its
    // attack type.
    if (isSuperParagon) {
        MarkAsSuperElite(node(), skin);
    } else if (const std::optional<Color> tint = TintOf(attackType)) {
        skin.material.tint = actor->skinColor = *tint;
        actor->isSkinColorSetExternally = true;
    }
}
