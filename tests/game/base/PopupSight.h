#pragma once

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/OfferPopUp.h"
#include "support/GameTest.h"

/// What a popup over a square of the base must look like on the phone's screen, in the canvas units of a screen 600
/// wide: as large as the other world popups of the game's look, and no text in it smaller than the least that reads.
struct PopupSight {
    static constexpr float width = 334;
    static constexpr float fullHeight = 300;
    static constexpr float leastText = 18;
    /// The popup stands a little beyond the player's feet, where the camera shows a unit a little smaller.
    static constexpr float depthSlack = 0.03f;

    /// Fails for a popup of another size than that, or for each text in it drawn smaller than the least.
    static void Expect(const OfferPopUp& popup, float height) {
        const float unit = Service<Screen>().size.x / 600;
        const std::optional<Rect> panel = UiSurvey::Locate("Panel");
        ASSERT_TRUE(panel);
        EXPECT_NEAR(panel->Size().x, width * unit, width * unit * depthSlack) << "wide";
        EXPECT_NEAR(panel->Size().y, height * unit, height * unit * depthSlack) << "high";

        const UiSurvey survey = UiSurvey::Take();
        for (const Ref<Label>& label : popup.node().FindAllInChildren<Label>()) {
            if (!label->IsLive() || label->ShownSize() == 0) continue;
            const auto seen =
                std::ranges::find(survey.labels, &label->node(), [](const auto& seen) { return seen.node.Get(); });
            ASSERT_NE(seen, survey.labels.end()) << label->Text() << " is not seen";
            // The survey's rectangle and the extent are the same box, in pixels and in the label's own units.
            const float pixels = seen->rect.Size().y / label->TextExtent().Size().y;
            EXPECT_GE(label->ShownSize() * pixels, leastText * unit * (1 - depthSlack)) << label->Text();
            EXPECT_TRUE(panel->Contains(seen->rect.Center())) << label->Text() << " is outside the panel";
        }
    }
};
