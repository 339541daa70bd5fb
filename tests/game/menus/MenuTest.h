#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/menus/BattleTab.h"
#include "game/menus/FeatureDisplay.h"
#include "game/menus/FooterController.h"
#include "game/ui/InterfaceTest.h"

/// The real game, used through its main menu.
class MenuTest : public InterfaceTest {
protected:
    static FooterController& Footer() { return *Gui().footer; }
    static BattleTab& Battle() { return *Gui().BattleTab_; }
    static PlayerData& SavedPlayer() { return PlayerPreferences::Instance().playerData; }

    static void ReachChapter(int chapter) { SavedPlayer().chapterStatuses.resize(chapter); }
    static void EnterMenu() { Gui().SetUIState(UIState::MainMenu); }

    /// The middle of a part, in pixels from the top left: where it is tapped by its place when its name repeats.
    static Vec2 PointOf(const Behaviour& part) {
        Node& node = part.node();
        const Vec2 pixel = canvasSpace::ToScreen(node.TransformPoint({UiRect::Of(node).LocalRect().Center(), 0}));
        return {pixel.x, Service<Screen>().size.y - pixel.y};
    }

    /// Lets what the tap starts come to rest.
    void Press(std::string_view name) {
        TapNode(name);
        RunSeconds(0.6);
    }

    /// Taps through the announcements that wait, and returns their titles.
    std::vector<std::string> SeeAnnouncements() {
        std::vector<std::string> titles;
        while (RootManager::featureManager->AnimationInProgress()) {
            RunSeconds(1.1);
            titles.push_back(Gui().node().FindInChildren<FeatureDisplay>()->title->Text());
            Press("AnnouncementCover");
        }
        return titles;
    }
};
