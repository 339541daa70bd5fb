/*
 * Registers the prefabs that ultimates spawn and loads the table that describes the abilities.
 * Most builders pass the root's name on to a show player, so a prefab's name also picks its show
 * and the two have to match. The table's rows turn into ability records, each with a preview of
 * its show.
 */
#include "content/ultimates/UltimateTemplates.h"

#include "content/core/Table.h"
#include "content/kit/Kit.h"
#include "content/ultimates/ShowPlayer.h"
#include "content/ultimates/UltimatePreview.h"
#include "engine/physics/Collider.h"
#include "game/combat/ActorDetector.h"
#include "game/core/economy/ContentManager.h"
#include "game/run/PrefabData.h"

namespace {

void BuildStrike(Node& root) {
    root.Add<ShowPlayer>(root.name);
}

/// Its trigger ends up as wide as the zone that its show marks, once the cast has widened it by that factor.
Template Field(std::string name, float widening = 1) {
    // The factor is captured by value because the builder runs after this function has returned.
    return Template(std::move(name), [widening](Node& root) {
        root.AddChild("Show").Add<ShowPlayer>(root.name);
        root.SetLayer(Layer::Hazard);
        // Without its show, which is reported, the field reaches no one.
        const Show* show = Show::Library().Find(root.name);
        // With a show radius of 2.8 and a widening of 1.4, the trigger starts at 2, and the cast's
        // scaling brings it back to 2.8.
        const float radius = show ? show->radius / widening : 0;
        root.Add<Collider>(ColliderShape::Sphere(radius, axis::up * 0.5f), Collider::Trigger);
        root.Add<ActorDetector>();
    });
}

/// It is placed lying on its back.
void BuildAura(Node& root) {
    Node& upright = root.AddChild("Show");
    // Turns the show by a quarter about x, to make up for the way the root lies.
    upright.SetLocalEuler({90, 0, 0});
    upright.Add<ShowPlayer>(root.name);
}

/// It is shown at a hundredth of its size.
void BuildQuestionMark(Node& root) {
    auto& mark = kit::Label(root, "?", TextStyle::Title,
                            {.at = at::Center({120, 120}), .color = palette::star, .shrinks = false});
    // At a hundredth, 260 comes to 2.6 times the label's own size.
    mark.node().SetLocalScale(260);
}

void BuildFlyingArrow(Node& root) {
    UiRect::Of(root).SetSize(Vec2(44));
    // It flies over the interface, where it would otherwise swallow taps.
    root.Add<Image>(Sprite("upgrade-arrow")).catchesTaps = false;
}

UltimateAbility ReadAbility(PlayerUltiType type, const AssetValue& row) {
    // A new column has to be listed here as well as read below. Those read with a fallback may be
    // left out: "show" then takes the name of the ability's type, the scale is 1, and "aimed" and
    // "overTime" are false.
    row.AllowOnly({"name", "description", "icon", "show", "previewSeconds", "previewScale", "aimed", "chapter",
                   "levels", "perLevel", "ranks", "perRank", "overTime"});
    using EffectType = UltimateAbilityUpgradableEffectType;
    const float previewScale = row.Get("previewScale", 1.0f);
    return {.abilityName = row.Get<std::string>("name"),
            .abilityDesc = row.Get<std::string>("description"),
            .abilityIcon = Sprite(row.Get<std::string>("icon")),
            .abilityType = type,
            .effectVfx = UltimatePreview(row.Get("show", EnumName(type)), previewScale, row.Get("aimed", false)),
            .uiVfxRepeatInterval = row.Get<float>("previewSeconds"),
            .unlockChapterNo = row.Get<int>("chapter"),
            .levelEffectType = row.Get<EffectType>("levels"),
            .rankEffectType = row.Get<EffectType>("ranks"),
            .levelEffectValue = row.Get<float>("perLevel"),
            .rankEffectValue = row.Get<float>("perRank"),
            .isDotDmg = row.Get("overTime", false)};
}

}  // namespace

void AddUltimateTemplates(PrefabData& data) {
    for (const char* name : {"DivineJudgment", "Volley", "RocketBarrage", "MeteorStrike", "MagicMissiles", "IonStrike",
                             "LaserCannon", "SpiritBomb", "StarRays", "SummonStorm"}) {
        data.Prefabs.emplace_back(name, BuildStrike);
    }
    for (const char* name :
         {"PlasmaBarrier", "StormBeacon", "HealingSeal", "SourceEnergyShield", "EssenceHarvest", "HammerStrike"}) {
        data.Prefabs.push_back(Field(name));
    }
    // The factor must equal the one by which the cast widens this field.
    data.Prefabs.push_back(Field("PulseGrenade", 1.4f));
    data.Prefabs.emplace_back("AuraRed", BuildAura);
    data.Prefabs.emplace_back("QuestionMark", BuildQuestionMark);
    data.Prefabs.emplace_back("UltiXpVfx", BuildFlyingArrow);
}

void BuildContentManager(Node& root) {
    root.Add<ContentManager>().ultimatesData = {ReadTable("ultimates.json", ReadAbility)};
}
