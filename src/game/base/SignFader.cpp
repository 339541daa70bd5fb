#include "game/base/SignFader.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/combat/widgets/HpGauge.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float fadeSeconds = 0.15f;
constexpr float alphaOverPlayer = 0.15f;
/// On either side of the player's bar, a share of its height kept free, as around his figure.
constexpr float besidePlayer = 0.5f;

/// The player's figure and bar, in screen pixels: from his feet to the top of his bar, as wide as the bar.
std::optional<Rect> PlayerOnScreen(const View& view) {
    const GameplayManager& gameplay = Gameplay();
    if (!gameplay.player || !gameplay.player->actor->hpBarController) return {};
    const HpGauge& gauge = *gameplay.player->actor->hpBarController->gauge;
    const Vec2 half = gauge.size / 2.0f;
    Rect rect = ScreenMapping(view.viewProjection, gauge.PoseIn(view)).ToScreen({-half, half});
    const float feet = Camera::Main()->WorldToScreen(gameplay.player->node().Position()).y;
    const float beside = rect.Size().y * besidePlayer;
    return Rect{{rect.min.x - beside, std::min(feet, rect.min.y)}, {rect.max.x + beside, rect.max.y + beside}};
}

}  // namespace

void SignFader::OnFrame() {
    const float step = Time::UnscaledDelta() / fadeSeconds;
    const bool wantsAway =
        farPlace && MeetsPlayerAt(homePlace) && !MeetsPlayerAt(*farPlace) && !MeetsOtherCaptionAt(*farPlace);
    if (wantsAway != isAway) {
        // It fades out where it stands and in at its other place.
        sign->SetAlpha(MoveTowards(sign->Alpha(), 0, step));
        if (sign->Alpha() > 0) return;
        isAway = wantsAway;
        node().SetLocalPosition(isAway ? *farPlace : homePlace);
    }
    sign->SetAlpha(MoveTowards(sign->Alpha(), WantedAlpha(), step));
}

bool SignFader::MeetsPlayerAt(Vec3 localPlace) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const View view = camera->GetView();
    const std::optional<Rect> player = PlayerOnScreen(view);
    if (!player) return false;
    return !SeenAt(localPlace, view).Intersection(*player).IsEmpty();
}

/// Beyond its square a caption may come to another square's: there, it would read as one with that one's.
bool SignFader::MeetsOtherCaptionAt(Vec3 localPlace) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const View view = camera->GetView();
    const Rect caption = SeenAt(localPlace, view);
    if (others.empty()) {
        // Those of squares that are not on sale yet too, which may be by the time the caption moves.
        others = Gameplay().world->FindAllInChildren<SignFader>(Search::IncludeInactive);
    }
    for (const Ref<SignFader>& other : others) {
        // The captions of one square stand at one place, and never show together.
        if (!other || other->node().Parent() == node().Parent() || !other->node().IsActive()) continue;
        if (!other->sign || other->sign->Alpha() <= 0) continue;
        const Rect seen = other->SeenAt(other->node().LocalPosition(), view);
        if (!seen.Intersection(caption).IsEmpty()) return true;
    }
    return false;
}

Rect SignFader::SeenAt(Vec3 localPlace, const View& view) {
    const Vec3 standing = node().LocalPosition();
    node().SetLocalPosition(localPlace);
    const Rect seen = ScreenMapping(view.viewProjection, sign->ShownPose(view)).ToScreen(sign->Extent());
    node().SetLocalPosition(standing);
    return seen;
}

float SignFader::WantedAlpha() {
    const GameplayManager& gameplay = Gameplay();
    if (gameplay.gameState == GameState::MainMenu || !gameplay.player) return 0;
    return readAlpha * (MeetsPlayerAt(node().LocalPosition()) ? alphaOverPlayer : 1);
}
