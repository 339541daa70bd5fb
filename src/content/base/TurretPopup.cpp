/*
 * Builds the turret's popup on the shared offer panel, with stars in the title's strip and a table
 * of three figures above the button. Each column of the table is a single label with one line per
 * row, so texts put into the columns must keep the order damage, speed, range.
 */
#include "content/base/TurretPopup.h"

#include "content/base/OfferPanel.h"
#include "game/base/turrets/TurretInteractPopUpController.h"

namespace {

constexpr float popupHeight = 300;
constexpr float descriptionHeight = 36;
constexpr float rowPitch = 36;
constexpr float rowGap = 4;
constexpr int rowCount = 3;

/// Its lines fall on the rows.
Label& AddColumn(Node& table, std::string_view text, const kit::LabelOptions& options) {
    Label& column = kit::Label(table, text, TextStyle::Body, options);
    TextFormat format = column.Format();
    // The line height is a multiple of the text's size: at size 24 it would be 1.5, and 24 * 1.5
    // gives the pitch of 36.
    format.lineHeight = rowPitch / format.size;
    // Turns shrinking off, since smaller text would slip off its rows. `KeepLegible` skips labels
    // with 0 here.
    format.leastSize = 0;
    column.SetFormat(format);
    return column;
}

void AddFigures(TurretInteractPopUpController& popup, Node& body) {
    constexpr float height = rowCount * rowPitch;
    Node& table = kit::Group(body, "Figures", at::BottomStrip(height, offerButtonHeight + 4, 4)).node();
    for (int row = 0; row < rowCount; ++row) {
        // Half the gap lies above each strip: they start at 2, 38 and 74 and are 32 high.
        const float top = static_cast<float>(row) * rowPitch + rowGap / 2;
        kit::Box(table, palette::creamRow, {.at = at::TopStrip(rowPitch - rowGap, top)});
    }
    AddColumn(table, "Damage\nSpeed\nRange", {.at = at::Left({120, height}, {12, 0}), .align = TextAlign::Left});
    popup.currentStats = AddColumn(table, "", {.at = at::Right({90, height}, {-88, 0}), .align = TextAlign::Right});
    popup.nextLevelStatDiff = AddColumn(
        table, "", {.at = at::Right({70, height}, {-12, 0}), .color = palette::gain, .align = TextAlign::Right});
}

/// Before the title, which keeps clear of them and of the close button.
void AddStars(TurretInteractPopUpController& popup) {
    Node& strip = *popup.title->node().Parent();
    popup.stars = kit::Stars(strip, {.at = at::Left({75, 25}, {12, 3}), .count = Turret::MAX_LEVEL});
    popup.starActive = Sprite("star-full");
    // The stars end at 12 + 75 = 87, so the title starts at 92.
    popup.title->rect().SetPlace(at::Fill({92, 3, 58, 8}));
}

}  // namespace

void BuildTurretPopup(Node& root) {
    auto& popup = root.Add<TurretInteractPopUpController>();
    const OfferPanelParts panel = AddOfferPanel(popup, popupHeight, descriptionHeight);
    AddStars(popup);
    AddFigures(popup, panel.node());
    KeepLegible(root);
}
