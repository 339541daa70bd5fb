/*
 * Builds the options popup, which also serves as the pause screen: five switches, a quality slider
 * and the buttons below them. BuildOptions adds the OptionsController and the popup, then lets the
 * helpers add rows to a column and register their widgets with the controller. A switch is tied to
 * its setting by a pointer to a member of Options, so a new one needs just another AddSwitch call
 * and room in the panel.
 */
#include "content/menus/Options.h"

#include "content/kit/Kit.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "game/menus/OptionsController.h"

namespace {

using Options = GUIManager::Options;

constexpr Vec2 panelSize{520, 738};
constexpr float rowHeight = 72;

// References to the parts of a row, for the caller to add its control to the background or adjust
// the rest. The nodes own them, so a Row is for use during the build.
struct Row {
    Image& background;
    Image& icon;
    Label& title;
};

// The row has no width of its own and relies on the list to stretch it. The well takes 8 to 64,
// and the title starts at 78.
Row AddRow(kit::Parent list, std::string_view title, std::string_view icon) {
    Image& row = kit::Box(list, palette::creamRow, {.at = at::Size(0, rowHeight), .name = "Row", .radius = 14});
    Image& well = kit::Box(row, palette::well, {.at = at::Left({56, 56}, {8, 0}), .name = "Well", .outline = 3});
    return {row, kit::Icon(well, icon, {.at = at::Fill(Insets::All(7))}),
            kit::Label(row, title, TextStyle::Body,
                       {.at = at::Left({200, 40}, {78, 0}), .size = 27, .align = TextAlign::Left})};
}

/// On, as the white icon says. A tap flips it; a drag moves the knob, and only the right end is on.
void AddSwitch(OptionsController& options, kit::Parent list, const std::string& name, std::string_view title,
               std::string_view icon, bool Options::* option) {
    const Row row = AddRow(list, title, icon);
    Slider& toggle = kit::Slider(row.background, {.at = at::Right({100, 50}, {-14, 0}), .value = 1});
    // The catcher reaches 11 beyond the slider of 100 by 50 on all sides, which makes 122 by 72,
    // the full height of a row.
    Button& button = kit::TapCatcher(toggle, name + "Switch", at::Fill(Insets::All(-11)));
    options.switches.push_back({option, toggle, row.icon, button});
}

void AddQuality(OptionsController& options, kit::Parent list) {
    const Row row = AddRow(list, "Graphics", "option-graphics");
    row.title.rect().SetAnchoredPosition({78, 12});
    // Default options give the slider and its text the same starting value, so they agree before
    // the controller sets them.
    const Options firstRun;
    options.qualityText = kit::Label(
        row.background, EnumName(static_cast<GraphicsQuality>(firstRun.quality)), TextStyle::Note,
        {.at = at::Left({120, 26}, {78, -16}), .size = 21, .color = Color::Hex(0x1A6FD8), .align = TextAlign::Left});
    // The slider's values are those of the enum, from 0 to the count less one, in whole steps.
    // Three qualities would give 0, 1 and 2.
    options.qualitySlider = kit::Slider(row.background, {.at = at::Right({240, 50}, {-14, 0}),
                                                         .name = "QualitySlider",
                                                         .color = palette::blue,
                                                         .max = enumCount<GraphicsQuality> - 1,
                                                         .value = static_cast<float>(firstRun.quality),
                                                         .hasWholeNumbers = true});
}

void AddButtons(OptionsController& options, kit::Parent body) {
    const auto privacy = kit::Button(
        body, "Privacy", {.at = at::Bottom({180, 56}, {0, 102}), .name = "PrivacyButton", .hue = kit::Hue::Blue});
    privacy.button.Bind(options, &OptionsController::PrivacyPolicyOnClick);

    // Two buttons of 232 and the gap of 14 take 478 of the 488 left between the margins of a panel
    // 520 wide. The row ends 94 above the bottom, 8 below the privacy button.
    auto& row = kit::Row(body, {.at = at::BottomStrip(84, 10, 16), .spacing = 14});
    const Place size = at::Size(232, 84);
    options.exitChapter = kit::Button(row, "Give Up", {.at = size, .name = "ExitButton", .hue = kit::Hue::Red}).button;
    options.exitChapter->Bind(options, &OptionsController::ExitChapterOnClick);
    options.doneButton = kit::Button(row, "Done", {.at = size, .name = "DoneButton"}).button;
    options.doneButton->Bind(options, &OptionsController::DoneButtonOnClick);
    options.doneButton->answersBack = true;
}

}  // namespace

void BuildOptions(Node& root) {
    root.Add<UnscaledTweens>();
    auto& options = root.Add<OptionsController>();
    const auto popup = kit::Popup(root, "Options", {.size = panelSize, .hasClose = false});
    options.bg = popup.backdrop.image;
    // The title of the pause stands right over the run's top panel.
    options.bg->SetAlpha(0.93f);
    options.background = popup.backdrop.button;
    // The popup has no close button, so a tap on the backdrop does what Done does.
    options.background->Bind(options, &OptionsController::DoneButtonOnClick);
    options.container = popup.panel.frame.node();
    // Stands above the panel, from 80 to 16 over its top edge.
    options.gamePaused =
        kit::Label(popup.panel.frame, "Game Paused", TextStyle::Headline, {.at = at::TopStrip(64, -80)});

    // The column starts with no height and fits itself to its rows: six of 72 with five gaps of 8
    // come to 472.
    auto& list = kit::Column(popup, {.at = at::TopStrip(0, 16, 16), .spacing = 8, .stretches = true, .fits = true});
    AddSwitch(options, list, "Music", "Music", "option-music", &Options::musicOn);
    AddSwitch(options, list, "Sfx", "Sound Effects", "option-sound", &Options::sfxOn);
    AddSwitch(options, list, "Haptics", "Vibration", "option-haptics", &Options::hapticsOn);
    AddSwitch(options, list, "AttackRange", "Attack Range", "option-range", &Options::inGameAttackRangeEnabled);
    AddSwitch(options, list, "AmmoDisplay", "Ammo Display", "option-ammo", &Options::inGameAmmoDisplayEnabled);
    AddQuality(options, list);
    AddButtons(options, popup);
}
