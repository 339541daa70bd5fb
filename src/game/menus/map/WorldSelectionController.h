#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "game/menus/battle/SubScreen.h"

/// The chapter map: a card for each chapter, in a list that scrolls sideways. The battle tab opens it.
class WorldSelectionController : public SubScreen {
public:
    struct Chapter {
        /// Of its card.
        Place place;
        Template activePicture, disabledPicture;
    };

    /// One for each chapter, in order.
    std::vector<Chapter> chapters;
    Ref<Node> levelCardContainer;
    Ref<ScrollView> scrollView;
    Template levelCardPrefab;
    Ref<Label> progressText;

    /// The share of all waves that lies in cleared chapters, from 1 to 100.
    static int GetProgress();
    /// `chapter` counts from 1.
    static int WaveCountOf(int chapter);
    void FocusItem(const Node& itemToFocus) const;

private:
    void OnFirstFrame() override;
};
