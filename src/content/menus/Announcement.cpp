#include "content/menus/Announcement.h"

#include "content/kit/Kit.h"
#include "content/ui/RewardLight.h"
#include "content/ui/Widgets.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/FeatureDisplay.h"

namespace {

constexpr float iconY = 20;
constexpr float titleY = 300;
/// The display enlarges it thirty times.
constexpr float lightDiameter = 27;

ParticleEffect& AddEffect(Node& root, const char* name, float y) {
    return UiParticles::AddTo(AddRect(root, name, at::Center({}, {0, y})).node(), name, false);
}

}  // namespace

void BuildAnnouncement(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    root.Add<UnscaledTweens>();
    auto& display = root.Add<FeatureDisplay>();
    const auto backdrop = kit::Backdrop(root, 0.96f);
    backdrop.node().name = "AnnouncementCover";
    display.bg = backdrop.image;
    display.cover = backdrop.button;
    // A tap anywhere only takes the news away, so the way back does the same, once a tap can.
    display.cover->answersBack = true;
    // It lies over the battle tab's start button, which a second tap must not press as the news goes.
    display.cover->shieldsUncovered = true;

    display.rotatingVfx = AddRect(root, "Light", at::Center({}, {0, iconY})).node();
    AddSunburst(*display.rotatingVfx, Color::Hex(0x3FA0FF), lightDiameter);
    display.smokeVfx = AddEffect(root, "RevealSmoke", iconY);
    display.revealVfx = AddEffect(root, "StarBurst", iconY);

    display.titleVfx = AddEffect(root, "TitleSparkles", titleY);
    display.title = kit::Label(root, "", TextStyle::Title,
                               {.at = at::MiddleStrip(90, titleY, 20), .size = 66, .color = palette::star});
    display.unlocked = kit::Label(root, "Unlocked!", TextStyle::Heading, {.at = at::MiddleStrip(50, titleY - 66, 20)});
    display.desc = kit::Label(root, "", TextStyle::Button,
                              {.at = at::MiddleStrip(120, -250, 50), .color = palette::cream, .wraps = true});
    display.tapToContinue = kit::Label(root, "Tap to continue", TextStyle::Button,
                                       {.at = at::BottomStrip(44, 150).Pivoted(), .color = palette::paleGold});
    AddBreathing(display.tapToContinue->node());

    display.icon = kit::Icon(root, "star-full", {.at = at::Center({196, 196}, {0, iconY})});
    display.iconText = kit::Label(*display.icon, "", TextStyle::Title, {.at = at::Fill(Insets::All(30)), .size = 110});
}
