#include "game/base/SignFader.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/combat/widgets/HpGauge.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float fadeSeconds = 0.15f;
/// Over the player, or over a price that it would hide.
constexpr float alphaOverWhatItHides = 0.15f;
/// On either side of the player's bar, a share of its height kept free, as around his figure.
constexpr float besidePlayer = 0.5f;
/// A caption moved less than this, in pixels, stands at its place.
constexpr float pulledSlack = 1;
/// Of a caption's height, the space kept beside it on a line, without which two read as one.
constexpr float spaceBeside = 0.5f;

/// What a caption seen there keeps free on its line.
Rect Spaced(const Rect& seen) {
    const Vec2 space{seen.Size().y * spaceBeside, 0};
    return {seen.min - space, seen.max + space};
}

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

/// Updates the captions of the base once a frame, after the cameras.
class SignFaders {
public:
    SignFaders() {
        Engine::Current().On(Phase::Effects, [this] {
            for (std::size_t i = 0; i < faders.size(); ++i) {
                if (SignFader* fader = faders[i].Get()) fader->Update();
            }
        });
    }

    std::vector<Ref<SignFader>> faders;
};

}  // namespace

void SignFader::OnEnable() {
    Service<SignFaders>().faders.emplace_back(this);
}

void SignFader::OnDisable() {
    std::erase(Service<SignFaders>().faders, Ref(this));
}

void SignFader::Update() {
    if (!HasHadFirstFrame()) return;
    const float step = Time::UnscaledDelta() / fadeSeconds;
    // One that gives way to another goes at once: while it faded it would still lie over that one.
    if (YieldsToAnother()) {
        sign->SetAlpha(0);
        return;
    }
    const bool wantsAway =
        farPlace && MeetsPlayerAt(homePlace) && !MeetsPlayerAt(*farPlace) && !MeetsOtherCaptionAt(*farPlace);
    if (wantsAway != isAway) {
        // It fades out where it stands and in at its other place.
        sign->SetAlpha(MoveTowards(sign->Alpha(), 0, step));
        if (sign->Alpha() > 0) return;
        isAway = wantsAway;
        node().SetLocalPosition(isAway ? *farPlace : homePlace);
        // The others chose this frame with it at its old place, so it begins to show at the new one only in the next.
        return;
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
    const Rect caption = Spaced(SeenAt(localPlace, view));
    for (const Ref<SignFader>& other : Others()) {
        // The captions of one square stand at one place, and never show together.
        if (!other || other->node().Parent() == node().Parent() || !other->node().IsActive()) continue;
        if (!other->sign || other->sign->Alpha() <= 0) continue;
        const Rect seen = other->SeenAt(other->node().LocalPosition(), view);
        if (!seen.Intersection(caption).IsEmpty()) return true;
    }
    return false;
}

/// A zone's price at the screen's side slides in to be read whole, and may come under a caption there.
bool SignFader::MeetsPrice() {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Rect caption = SeenAt(node().LocalPosition(), camera->GetView());
    for (const Ref<ExpandController>& zone : Gameplay().expandZones) {
        if (!zone || !zone->interactController) continue;
        const Label* price = zone->interactController->text.Get();
        if (!price || !price->node().IsActive() || price->Text().empty()) continue;
        const Rect seen = ScreenMapping::Of(price->node()).ToScreen(price->TextExtent());
        if (!seen.Intersection(caption).IsEmpty()) return true;
    }
    return false;
}

float SignFader::PulledBy(const View& view) {
    const Rect shown = SeenAt(node().LocalPosition(), view);
    const Rect placed = ScreenMapping(view.viewProjection, sign->PoseIn(view)).ToScreen(sign->Extent());
    return glm::distance(shown.Center(), placed.Center());
}

/// Captions pulled in at a side of the screen, or above a button, come to the same line and would run into one
/// another there, or stand so close that they read as one. Of two that meet, the one pulled further from its square
/// gives way: it is the one that reads least as its square's. One that gives way itself leaves its place free, so that
/// a third beside it, which would meet only that one, is still read.
bool SignFader::YieldsToAnother() {
    const std::int64_t update = Time::UpdateCount();
    if (yieldsInUpdate == update) return yields;
    yieldsInUpdate = update;
    yields = false;
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const View view = camera->GetView();
    const float pulled = PulledBy(view);
    if (pulled < pulledSlack) return false;
    const Rect caption = Spaced(SeenAt(node().LocalPosition(), view));
    for (const Ref<SignFader>& other : Others()) {
        if (!other || other->node().Parent() == node().Parent() || !other->node().IsActive()) continue;
        if (!other->sign || other->sign->Text().empty()) continue;
        const float otherPulled = other->PulledBy(view);
        // Of two that were pulled alike, the same one gives way in every frame. The order also ends the asking of
        // others in turn.
        if (otherPulled > pulled || (otherPulled == pulled && other.Get() > this)) continue;
        if (other->SeenAt(other->node().LocalPosition(), view).Intersection(caption).IsEmpty()) continue;
        if (!other->YieldsToAnother()) {
            yields = true;
            break;
        }
    }
    return yields;
}

const std::vector<Ref<SignFader>>& SignFader::Others() {
    // Those of squares that are not on sale yet too, which may be by the time they are needed.
    if (others.empty()) others = Gameplay().world->FindAllInChildren<SignFader>(Search::IncludeInactive);
    return others;
}

Rect SignFader::SeenAt(Vec3 localPlace, const View& view) {
    const Vec3 standing = node().LocalPosition();
    const bool isElsewhere = localPlace != standing;
    if (isElsewhere) node().SetLocalPosition(localPlace);
    const Rect seen = ScreenMapping(view.viewProjection, sign->ShownPose(view)).ToScreen(sign->Extent());
    if (isElsewhere) node().SetLocalPosition(standing);
    return seen;
}

float SignFader::WantedAlpha() {
    const GameplayManager& gameplay = Gameplay();
    if (gameplay.gameState == GameState::MainMenu || !gameplay.player) return 0;
    const bool hides = MeetsPlayerAt(node().LocalPosition()) || MeetsPrice();
    return readAlpha * (hides ? alphaOverWhatItHides : 1);
}
