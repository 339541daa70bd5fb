/*
 * Builds a popup that tells the player what is stored on the device, with the OK button and the
 * backdrop as its two ways out.
 */
#include "content/kit/Kit.h"
#include "content/publisher/ProviderScreens.h"

void BuildPrivacyScreen(Node& root) {
    const auto popup = kit::Popup(root, "Privacy", {.size = {540, 560}, .hasClose = false});
    Canvas::AddTo(root, Canvas::topOrder);
    kit::Icon(popup, "lock", {.at = at::Top({84, 84}, {0, -22})});
    kit::Label(popup, "Nothing leaves this device.", TextStyle::Body, {.at = at::TopStrip(46, 112, 20), .size = 32});
    kit::Label(popup,
               "Islehold keeps your progress, your options and a short log of game events here, and sends them to "
               "no one.\n\nThere are no accounts, no tracking and no ads.",
               TextStyle::Body, {.at = at::Fill({34, 164, 34, 108}), .wraps = true});

    const auto done = kit::Button(popup, "OK", {.at = at::Bottom({232, 84}, {0, 12}), .name = "ClosePrivacyButton"});
    // It only closes the screen, so it is the way back.
    done.button.answersBack = true;
    // Both destroy the whole root, canvas included. With `hasClose` false the popup has no cross,
    // so without these the screen could not be left.
    for (Button* button : {&done.button, &popup.backdrop.button}) {
        button->onClick.Subscribe(root, [&root] { Destroy(root); });
    }
}
