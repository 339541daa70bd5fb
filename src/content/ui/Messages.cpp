/*
 * Builds the nodes of the game's messages: floating text, bubble, warning, two popups and a
 * notification bar. Each template function adds a controller to the root it is given, creates the
 * visible parts and stores references to them in that controller. Texts are created empty, for the
 * content comes only when a message is shown. Both popups take their pair of buttons from
 * AddAnswers, while the notification bar is built straight into the GUIManager's overlay.
 */
#include "content/ui/Messages.h"

#include "content/kit/Kit.h"
#include "content/ui/Widgets.h"
#include "engine/tween/Tween.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/WarningController.h"
#include "game/ui/popups/ConfirmationPopupController.h"
#include "game/ui/popups/PopUpController.h"
#include "game/ui/widgets/AdvancedUIFloatingTextController.h"
#include "game/ui/widgets/BubbleNotification.h"
#include "game/ui/widgets/CoinPositioner.h"

namespace {

/// As a share of the screen's height: between the soldier, whom the run's camera shows below the middle, and the
/// joystick, so that what comes at him from ahead (a boss level's boss, as its fight is announced) stays in sight.
constexpr float announcementLevel = 0.37f;

/// Below the soldier: the banner opens above him at the same moment.
constexpr float warningLevel = 0.33f;
// In canvas units, unlike the level above, which is a share of the height.
constexpr float warningHeight = 150;
constexpr Color warningGround = Color::Hex(0x7A1030);
constexpr Color warningStripe = Color::Hex(0xE8333C);
constexpr float stripeTilt = -28;
constexpr float stripeSpacing = 215;

struct Answers {
    kit::ButtonParts no;
    kit::ButtonParts yes;
};

/// Side by side at the bottom of a popup; one alone moves to the middle.
Answers AddAnswers(kit::Parent popup, kit::Hue noHue) {
    // Two buttons of 222 with 18 between them take 462, which fits the width of 520 that both
    // popups ask for. The row reaches from 16 to 98 above the bottom, so a popup's other content
    // has to end above that.
    const Place size = at::Size(222, 82);
    StackLayout& row = kit::Row(popup, {.at = at::BottomStrip(82, 16), .name = "Answers", .spacing = 18});
    // Braced initializers are evaluated from left to right, so the cancel button is created first
    // and comes first in the row. Swapping the fields of Answers would swap the buttons on screen
    // too.
    return {kit::Button(row, "", {.at = size, .name = "CancelButton", .hue = noHue}),
            kit::Button(row, "", {.at = size, .name = "ConfirmButton"})};
}

}  // namespace

void BuildScreenText(Node& root) {
    auto& floating = root.Add<AdvancedUIFloatingTextController>();
    floating.rect = UiRect::Of(root);
    floating.rect->SetPlace(at::Point({0.5f, announcementLevel}, {560, 100}).Pivoted());
    floating.cg = root.Add<CanvasGroup>();
    floating.text = kit::Label(root, "", TextStyle::Headline);
}

void BuildBubble(Node& root) {
    UiRect::Of(root).SetPlace(at::Center({370, 84}));
    Canvas::Raise(root);
    auto& bubble = root.Add<BubbleNotification>();
    bubble.bg = kit::Box(root, colors::clear, {.radius = 22, .outline = 3});
    bubble.bg->gloss = 0.18f;
    // Icon and texts start fully transparent, so nothing shows before the controller gives them a
    // visible color.
    const Color unseen = colors::white.WithAlpha(0);
    // The icon ends at 16 + 50 = 66, and the text beside it starts at 74. The second label, Info,
    // starts at 16 instead, and so runs across the icon's place.
    bubble.icon = kit::Icon(root, "lock", {.at = at::Left({50, 50}, {16, 0}), .color = unseen});
    bubble.text =
        kit::Label(root, "", TextStyle::Caption, {.at = at::Fill({74, 8, 16, 8}), .color = unseen, .wraps = true});
    bubble.textInfo =
        kit::Label(root, "", TextStyle::Caption,
                   {.at = at::Fill(Insets::Sides(16, 8)), .name = "Info", .color = unseen, .wraps = true});
}

void BuildWarning(Node& root) {
    // Both vertical anchors are at the same level, so the height is the 150 of sizeDelta alone.
    // The horizontal ones span the whole width, to which sizeDelta adds nothing.
    UiRect::Of(root).SetPlace({.anchorMin{0, warningLevel}, .anchorMax{1, warningLevel}, .sizeDelta{0, warningHeight}});
    root.Add<UnscaledTweens>();
    auto& warning = root.Add<WarningController>();
    // The band sticks out 10 past the left and right edges, which puts its 4 wide outline out of
    // sight there and leaves only the lines above and below.
    warning.band = kit::Box(root, warningGround.WithAlpha(0.88f),
                            {.at = at::Fill(Insets::Sides(-10)), .name = "Band", .radius = 0, .outline = 4});

    // The inset of 4 keeps the stripes off the band's outline. The clip is needed because tilted
    // stripes would otherwise stick out above and below.
    UiRect& stripes = AddRect(root, "Stripes", at::Fill(Insets::Sides(0, 4)));
    stripes.node().Add<ClipRect>();
    // Half steps place the four stripes evenly about the middle, at -322.5, -107.5, 107.5 and
    // 322.5. They start with a width of 0 and get only their height here.
    for (const float slot : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        const Place place = at::Center({0, WarningController::stripeSize.y}, {slot * stripeSpacing, 0});
        Image& stripe = kit::Box(stripes, warningStripe.WithAlpha(0.8f), {.at = place, .name = "Stripe", .radius = 0});
        stripe.node().SetLocalEuler({0, 0, stripeTilt});
        warning.grads.emplace_back(stripe);
    }

    const Color unseen = colors::white.WithAlpha(0);
    // The sign rises 40 above the band's top and reaches 44 down into it, which is why the text
    // below has a top inset of 44.
    warning.warningsign = kit::Icon(root, "warning-triangle", {.at = at::Top({92, 84}, {0, 40}), .color = unseen});
    // The label gets a holder of its own, so the controller can animate the holder and still color
    // the label separately.
    warning.textanim = AddRect(root, "Text", at::Fill({20, 44, 20, 14})).node();
    warning.text = kit::Label(*warning.textanim, "", TextStyle::Title, {.color = unseen});
}

void BuildConfirmationPopup(Node& root) {
    auto& dialog = root.Add<ConfirmationPopupController>();
    const auto popup = kit::Popup(root, "", {.size = {520, 370}});
    dialog.dialogueBox = popup.panel.frame.node();
    dialog.windowTitle = popup.panel.title;
    // The bottom inset of 112 keeps the message 14 above the answers, which end at 98.
    dialog.windowMessage =
        kit::Label(popup, "", TextStyle::Body, {.at = at::Fill({28, 16, 28, 112}), .size = 27, .wraps = true});

    const Answers answers = AddAnswers(popup, kit::Hue::Red);
    dialog.confirmButton = answers.yes.button;
    dialog.confirmButtonText = answers.yes.label;
    dialog.cancelButton = answers.no.button;
    dialog.cancelButtonText = answers.no.label;
    dialog.closeButton = popup.close;
    dialog.bgTrigger = popup.backdrop.button;

    dialog.confirmButton->Bind(dialog, &ConfirmationPopupController::ConfirmButtonOnClick);
    dialog.cancelButton->Bind(dialog, &ConfirmationPopupController::CancelButtonOnClick);
    // The close button and a tap on the backdrop both lead to Dismiss, while the cancel button has
    // its own handler.
    dialog.closeButton->Bind(dialog, &ConfirmationPopupController::Dismiss);
    dialog.bgTrigger->Bind(dialog, &ConfirmationPopupController::Dismiss);
}

void BuildOfferPopup(Node& root) {
    auto& offer = root.Add<PopUpController>();
    // This popup is made without a close button, so popup.close must not be used here.
    const auto popup = kit::Popup(root, "", {.size = {520, 460}, .hue = kit::Hue::Yellow, .hasClose = false});
    offer.panel = popup.panel.frame;
    offer.upperTitle = popup.panel.title;
    offer.header = kit::Label(popup, "", TextStyle::Heading, {.at = at::TopStrip(50, 16, 24)});
    offer.infoText =
        kit::Label(popup, "", TextStyle::Body, {.at = at::TopStrip(110, 72, 28).Pivoted(), .size = 26, .wraps = true});

    // The price row starts 120 above the bottom, 22 over the answers. The left inset of 60 in its
    // label keeps room for the coin, which is 44 wide.
    Image& price = kit::Box(popup, palette::creamRow, {.at = at::Bottom({260, 62}, {0, 120}), .name = "Price"});
    offer.priceText = kit::Label(price, "", TextStyle::Heading, {.at = at::Fill({60, 0, 12, 0})});
    offer.myCoinIcon = kit::Icon(price, "coinimg", {.at = at::Center({44, 44})}).node().Add<CoinPositioner>();
    offer.myCoinIcon->snapToThis = offer.priceText;

    const Answers answers = AddAnswers(popup, kit::Hue::Gray);
    offer.positiveButton = answers.yes.button;
    offer.positiveButtonText = answers.yes.label;
    offer.negativeButton = answers.no.button;
    offer.negativeButtonText = answers.no.label;
}

// Needs ui.overlayCanvas to be set already, as the bar is created beneath it.
void AddNotificationBar(GUIManager& ui) {
    Image& bar = kit::Box(AddSafeRect(ui.overlayCanvas->node(), "NotificationArea"), palette::navy,
                          {.at = at::TopStrip(64, 204, kit::margin), .name = "Notification", .outline = 3});
    // Scaled to no height, the bar is active but invisible until its vertical scale is raised.
    bar.node().SetLocalScale({1, 0, 1});
    ui.notification = bar.node();
    ui.notificationText = kit::Label(bar, "", TextStyle::Caption, {.at = at::Fill(Insets::Sides(16))});
}
