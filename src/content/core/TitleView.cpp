#include "content/core/TitleView.h"

#include <cmath>

#include "content/kit/Kit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/island/Island.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"

namespace {

constexpr int armsLayer = 1;
constexpr Color skyTop = Color::Hex(0x2F6FE0);
constexpr Color skyAtHorizon = Color::Hex(0xBDF0FF);
constexpr Color logoSide = Color::Hex(0xE8780F);
/// Where the island leaves the sea open.
constexpr Color seaAtHorizon = Color::Hex(0x2AA1E5);
constexpr Color seaAtShore = Color::Hex(0x259FE4);

AssetValue Title() {
    static const AssetFile file(AssetPath("scenes/title.json"));
    return file.Root()["Title"];
}

/// Where the sea, which ends at the camera's far plane, meets the sky, as a share of the screen's height from its
/// bottom: the same on every screen, since the camera shows the same height on all.
float HorizonShare(const AssetValue& camera) {
    const Vec3 eye = camera.Get<Vec3>("at");
    const Vec3 ahead = Normalized(camera.Get<Vec3>("looksAt") - eye);
    const float depth = camera.Get<float>("horizon");
    // How far up the far plane, along the camera's upright axis, the sea's level lies.
    const float up = (IslandDefinition::seaLevel - eye.y - depth * ahead.y) / std::sqrt(1 - ahead.y * ahead.y);
    const float halfHeight = depth * std::tan(Radians(camera.Get<float>("fieldOfView") / 2));
    return (up / halfHeight + 1) / 2;
}

/// The sky above where the picture's sea meets it, which a cover without the island shows at the same height.
Place AboveHorizon() {
    const float horizon = HorizonShare(Title()["camera"]);
    return {.anchorMin{0, horizon}, .anchorMax{1, 1}};
}

void AddCamera(Node& scene, const AssetValue& entry) {
    entry.AllowOnly({"at", "looksAt", "fieldOfView", "horizon"});
    Node& node = scene.AddChild("Camera", entry.Get<Vec3>("at"));
    node.LookAt(entry.Get<Vec3>("looksAt"));
    auto& camera = node.Add<Camera>();
    camera.isFixed = true;  // The managers bring their cameras a frame before the loading scene ends.
    camera.fieldOfView = entry.Get<float>("fieldOfView");
    camera.farPlane = entry.Get<float>("horizon");
    camera.background = skyAtHorizon;
}

/// With a rifle it stands guard; without, it runs.
void AddFigure(Node& scene, const AssetValue& entry) {
    entry.AllowOnly({"model", "at", "heading", "scale", "rifle"});
    const auto model = entry.Get<std::string>("model");
    const auto spot = entry.Get<Vec2>("at");
    Node& figure = scene.AddChild(model, {spot.x, 0, spot.y});
    figure.SetLocalEuler({0, entry.Get<float>("heading"), 0});
    figure.SetLocalScale(entry.Get("scale", 1.0f));
    Rig& rig = *AddModel(figure, model).GetRig();
    if (entry.Has("rifle")) {
        AddModel(rig.Follow("gripR"), entry.Get<std::string>("rifle"));
        auto& animator = figure.Add<Animator>();
        animator.SetBool("Weapon_Rifle", true);
        animator.Play("RifleHold", 0, armsLayer);
    } else {
        figure.Add<ClipPlayer>().PlayFrom("Run", CosmeticRng().Value());
    }
}

void AddCloud(Node& canvas, Vec2 anchor, float width, float alpha) {
    constexpr float driftSeconds = 9;
    const Place place = at::Point(anchor, {width, width / 2}).Pivoted();
    Image& cloud = kit::Icon(canvas, "cloud", {.at = place, .color = colors::white.WithAlpha(alpha)});
    tween::LocalMove(cloud.node(), {width / 5, 0, 0}, driftSeconds)
        .Relative()
        .Eased(Ease::InOutSine)
        .Loops(tween::endless, Loop::Yoyo);
}

/// The camera shows the same height on every screen, so all of this hangs at shares of the height. The web page draws
/// the sky, the clouds and the logo where these do, before the game has come (`page.css`).
void AddSky(Node& canvas) {
    kit::Box(canvas, skyTop,
             {.at = AboveHorizon(), .name = "Sky", .radius = 0, .bottomColor = skyAtHorizon.WithAlpha(0)});
    AddCloud(canvas, {-0.12f, 0.775f}, 210, 0.95f);
    AddCloud(canvas, {1.06f, 0.86f}, 190, 0.9f);
    AddCloud(canvas, {0.06f, 0.94f}, 120, 0.5f);
    AddCloud(canvas, {0.88f, 0.97f}, 80, 0.35f);
}

void AddLogo(Node& canvas) {
    constexpr float letterSize = 128;
    UiRect& logo = AddRect(canvas, "Logo", at::Point({0.5f, 0.805f}, {560, 0}));
    kit::Icon(logo, "crest", {.at = at::Center({160, 170}, {0, 84})});
    Node& word = AddRect(logo.node(), "Word", at::Center({560, 150}, {0, -30})).node();
    word.SetLocalEuler({0, 0, 3});
    const auto layer = [&](float drop, Color color) -> Label& {
        const kit::LabelOptions look{.at = at::Center({560, 150}, {0, -drop}), .size = letterSize, .color = color};
        return kit::Label(word, "Islehold", TextStyle::Title, look);
    };
    // The outline of the face, the sides of the letters, and the face over both.
    layer(0, palette::star);
    layer(8, logoSide);
    layer(0, palette::star).SetOutline(0);
}

}  // namespace

Node& AddTitleView(Node& scene) {
    const AssetValue title = Title();
    title.AllowOnly({"camera", "ground", "cast"});
    AddCamera(scene, title["camera"]);
    AddIsland(scene.AddChild("Island"), IslandDefinition::Parse(title["ground"]));
    for (const AssetValue& figure : title["cast"].Items()) AddFigure(scene, figure);

    Node& canvas = scene.AddChild("Canvas");
    Canvas::AddTo(canvas);
    AddSky(canvas);
    AddLogo(canvas);
    return canvas;
}

void PaintTitleBackdrop(Node& node) {
    const float horizon = HorizonShare(Title()["camera"]);
    const Place belowHorizon{.anchorMin{0, 0}, .anchorMax{1, horizon}};
    kit::Box(node, seaAtHorizon, {.at = belowHorizon, .name = "Sea", .radius = 0, .bottomColor = seaAtShore})
        .isCurtain = true;
    Node& sky = AddRect(node, "Sky").node();
    kit::Box(sky, skyAtHorizon, {.at = AboveHorizon(), .name = "Horizon", .radius = 0}).isCurtain = true;
    AddSky(sky);
    AddLogo(sky);
}
