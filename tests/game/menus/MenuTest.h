#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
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
        // A finger that comes down just after the last has gone is taken as one more tap for it. That moment passes
        // in real time, so the game is held meanwhile and stands where it would without it.
        if (!titles.empty()) {
            const float scale = Time::Scale();
            Time::SetScale(0);
            RunSeconds(Ui::uncoveredShieldSeconds);
            Time::SetScale(scale);
        }
        return titles;
    }
};
