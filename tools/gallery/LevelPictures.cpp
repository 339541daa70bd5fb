/*
 * Takes two pictures of each level's island. The overhead one adds the finished base where the
 * level has one and thins the outlines; the other stands a soldier and a horde on the bare island,
 * in front of the run's camera. Each picture is built below a root of its own, so no figures or
 * scenery carry over to the next.
 */
#include "content/base/BaseBuilder.h"
#include "content/run/CameraRig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/Screen.h"
#include "engine/render/island/Island.h"
#include "gallery/Sections.h"

namespace {

/// Outlines keep their width on screen, and at their usual one would swamp what is seen from so far away.
constexpr float farOutlineWidth = 0.4f;
constexpr int shownWallLevel = 3;

void AddSoldier(Node& root) {
    Node& soldier = root.AddChild("Soldier");
    soldier.SetLocalEuler({0, 50, 0});
    AddModel(AddModel(soldier, "Soldier").GetRig()->Follow("gripR"), "HM47");
    soldier.Add<Animator>().SetBool("Weapon_Rifle", true);
}

// Spreads the zombies over an arc of 120 degrees in three staggered rows, each facing the soldier
// at the origin. For i = 4 the heading is -60 + 20 = -40 and the distance 7 + 1 * 3 = 10, plus a
// random bit.
void AddHorde(Node& root) {
    constexpr int count = 24;
    constexpr int bruteEvery = 5;
    for (int i = 0; i < count; ++i) {
        const Vec3 place = HeadingDirection(-60 + 120.0f * i / count) * (7 + i % 3 * 3.0f + CosmeticRng().Value());
        Node& zombie = root.AddChild("Zombie", place);
        zombie.LookAt({});
        AddModel(zombie, i % bruteEvery == 0 ? "ZombieBrute" : "Zombie");
        zombie.Add<ClipPlayer>().PlayFrom("Run", CosmeticRng().Value());
    }
}

void AddBaseOf(Node& root, const std::string& name, const IslandDefinition& island) {
    const AssetValue& level = *Islands().Source().Find(name);
    try {
        if (level.Has("base")) AddFinishedBase(root, BaseLayout::Parse(level["base"], island), shownWallLevel);
    } catch (const AssetError& fault) {
        // A faulty base costs only itself: the island is still drawn, and the logged error makes
        // the program return 1.
        Log::Error("{}", fault.what());
    }
}

void DrawOverhead(Studio& studio, const std::string& name, const IslandDefinition& island) {
    studio.WritePicture("level-" + name, {1400, 1400}, [&](Node& root, Camera& camera) {
        AddIsland(root.AddChild("Island"), island);
        AddBaseOf(root, name, island);
        // Has to follow the building above, since it reaches only renderers that already exist.
        for (const auto& scenery : root.FindAllInChildren<Scenery>()) scenery->material.outlineWidth = farOutlineWidth;
        for (const auto& model : root.FindAllInChildren<ModelRenderer>())
            model->material.outlineWidth = farOutlineWidth;
        camera.node().SetPosition({0, 105, -25});
        camera.node().LookAt({0, 0, 10});
    });
}

/// With some figures, through the game's camera: the test of whether they read against this ground.
void DrawInPlay(Studio& studio, const std::string& name, const IslandDefinition& island) {
    studio.WritePicture("play-" + name, Screen().size, [&](Node& root, Camera& camera) {
        AddIsland(root.AddChild("Island"), island);
        AddSoldier(root);
        AddHorde(root);
        camera.node().SetPosition(runShot::offset);
        camera.node().LookAt(runShot::focus);
        // Six frames of 1/60 s, so that the figures are in their poses when the picture is taken.
        studio.Run(0.1f);
    });
}

}  // namespace

void DrawLevels(Studio& studio) {
    for (const std::string& name : Islands().Names()) {
        const IslandDefinition* island = Islands().Find(name);
        if (!island) continue;
        DrawOverhead(studio, name, *island);
        DrawInPlay(studio, name, *island);
    }
}
