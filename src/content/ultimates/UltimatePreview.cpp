/*
 * Makes a template for a window in which a soldier stands while a show plays. The stage is set
 * only when the template is built: first the scale, then the soldier, the zombies if the ability
 * is aimed, and last the ShowPlayer.
 */
#include "content/ultimates/UltimatePreview.h"

#include "content/menus/PreviewWindow.h"
#include "content/ultimates/ShowPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/ModelRenderer.h"
#include "game/core/TolmoExtensions.h"

namespace {

constexpr PreviewWindow::Shot shot{.target{0, 2.8f, 0}, .offset{0, 26, -34}, .fieldOfView = 18};

void AddSoldier(Node& stage, bool standsAside) {
    Node& body = stage.AddChild("Soldier", {standsAside ? -7.5f : 0, 0, 0});
    body.SetLocalEuler({0, standsAside ? 95.0f : 150, 0});
    // The inner call adds the soldier and the outer one hangs the rifle on a node that follows his
    // hand, so it moves with his animation.
    AddModel(AddModel(body, "Soldier").GetRig()->Follow("gripR"), "HM47");
    body.Add<Animator>().SetBool("Weapon_Rifle", true);
}

/// They fall with the first blow.
void AddVictims(Node& stage, std::string_view showName) {
    const Show* show = Show::Library().Find(showName);
    if (!show) return;
    const std::vector<Cue>& cues = show->cues;
    // Takes the first cue with an effect in the order of the list, not of time. If there is none,
    // the zombies go on running.
    const auto blow = std::ranges::find_if(cues, [](const Cue& cue) { return !cue.effect.empty(); });
    for (const Vec3& spot : {Vec3(-1.2f, 0, 1.6f), Vec3(2, 0, 0.4f), Vec3(-0.2f, 0, -1.8f)}) {
        Node& body = stage.AddChild("Zombie", spot);
        body.SetLocalEuler({0, -110, 0});
        AddModel(body, "ZombieEnemy1");
        auto& clips = body.Add<ClipPlayer>();
        // Each starts at a random point of the clip, so they do not run in step.
        clips.PlayFrom("Run", CosmeticRng().Value());
        if (blow != cues.end()) CallAfter(clips, [&clips] { clips.Play("Death"); }, blow->time);
    }
}

}  // namespace

Template UltimatePreview(std::string showName, float scale, bool isAimed) {
    // Captures copies, because the builder runs after this function has returned.
    const auto setStage = [showName = std::move(showName), scale, isAimed](Node& stage) {
        stage.SetLocalScale(scale);
        AddSoldier(stage, isAimed);
        if (isAimed) AddVictims(stage, showName);
        stage.Add<ShowPlayer>(showName);
    };
    return Template("UltimatePreview", [setStage](Node& root) { PreviewWindow::AddTo(root, shot, setStage); });
}
