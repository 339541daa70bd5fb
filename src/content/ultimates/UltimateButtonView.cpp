/*
 * Builds the round button that casts the ultimate during a run, and hands its parts to the
 * controller on its root. It starts hidden and uncharged: an empty ring, a gray icon without a
 * picture and a text of 0%. From then on the slider's value drives the ring.
 */
#include "content/ui/Widgets.h"
#include "content/ultimates/UltimateScreens.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/ui/hud/UltimateButtonInGameController.h"

namespace {

constexpr float diameter = 120;

/// The slider has no picture of its own: a ring follows it.
Slider& AddChargeRing(Node& parent) {
    Image& ring = kit::Ring(parent, {.color = palette::star, .thickness = 11});
    // Set by hand because the handler below runs only when the value changes.
    ring.SetFillAmount(0);
    auto& slider = ring.node().Add<Slider>();
    slider.catchesTaps = false;
    slider.onValueChanged.Subscribe(ring, [&ring](float charge) { ring.SetFillAmount(charge); });
    return slider;
}

ParticleEffect& AddSparkle(Node& parent, std::string_view effect) {
    return UiParticles::AddTo(AddRect(parent, std::string(effect), at::Center({})).node(), effect, false);
}

}  // namespace

UltimateButtonInGameController& AddUltimateButton(Node& area) {
    Node& root = AddRect(area, "UltimateButton", at::BottomRight(Vec2(diameter), {-30, 66}).Pivoted()).node();
    root.SetActive(false);
    auto& cast = root.Add<UltimateButtonInGameController>();
    cast.button = root.Add<Button>();
    cast.filledVfx = AddSparkle(root, "UltimateReady");
    // It may have filled while it was hidden.
    cast.filledVfx->playsOnEnable = true;
    cast.filledVfx->node().SetActive(false);

    // The insets leave 104 of the 120 units, so a radius of 60 is more than half the side and
    // makes the box round.
    kit::Box(root, Color::Hex(0x5CCBFF),
             {.at = at::Fill(Insets::All(8)), .radius = diameter / 2, .bottomColor = Color::Hex(0x2686F2)});
    cast.progressSlider = AddChargeRing(root);
    cast.icon = kit::Icon(root, "", {.at = at::Center({68, 68}, {0, 2})});
    cast.icon->SetGrayscale(1);
    cast.countText = kit::Label(root, "0%", TextStyle::Button, {.at = at::BottomStrip(36, -20), .name = "Charge"});
    cast.starsVfx = AddSparkle(root, "UltimateStars");

    Node& finger =
        kit::Icon(root, "finger-down", {.at = at::Top({96, 96}, {0, 92}).Pivoted({0.5f, 1}), .name = "Finger"}).node();
    // The breathing takes over this node's scale, so it must not be sized by scale elsewhere.
    AddBreathing(finger);
    finger.SetActive(false);
    cast.tutorialFinger = finger;
    return cast;
}
