/*
 * Starts the game with the inventory tab unlocked, fills the inventory with armor and opens the
 * tab. It then times frames in which the list swings between its ends, first without drawing and
 * then, in a shorter series, with a picture of each frame.
 */
#include "bench/Inventory.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bench/Timing.h"
#include "drive/HeadlessGame.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/FooterController.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int warmUpFrames = 30;
constexpr int timedFrames = 3000;
constexpr int drawnFrames = 60;
/// Radians a frame, of a swing between the list's ends.
constexpr float swingSpeed = 0.05f;

void GiveArmor(int count) {
    const auto& rows = Gui().availableArmors;
    for (int i = 0; i < count; ++i) {
        // Starts over when the rows run out: with 4 rows, piece 5 is made from row 1.
        const ArmorPresentable& row = rows[i % rows.size()];
        PlayerPreferences::Instance().AddNewItem(ShopItem::Create(row.uid, row.ItemType(), ItemQuality::Epic, 1));
    }
}

}  // namespace

Json RunInventoryBenchmark(int size) {
    HeadlessGame game;
    // Both entries must be in the save before loading, which reads them.
    game.Put(PlayerPreferences::IS_FIRST_GAME, 1);
    game.Put("FeatureProgress", R"({"navigationTabs": [{}, {}, {}, {"unlocked": true}]})");
    game.FinishLoading();
    game.RunSeconds(2);
    GiveArmor(size);
    Gui().footer->SelectNavigationTab(MenuTab::Inventory);
    game.RunSeconds(1);
    // A locked tab would leave the battle tab on screen, and its frames would be timed instead.
    if (Gui().footer->ActiveTab() != MenuTab::Inventory) throw std::runtime_error("the inventory tab did not open");

    ScrollView& list = *InventoryTab::Find()->node().FindInChildren<ScrollView>();
    float swing = 0;
    const auto scrollFrame = [&] {
        swing += swingSpeed;
        // Half a sine around 0.5 stays within 0 and 1, the list's two ends. At 0.05 a frame, a
        // full swing takes about 126 frames.
        list.SetVerticalPosition(0.5f + std::sin(swing) / 2);
        game.RunFrames(1);
    };
    Json report = TimeSteps(warmUpFrames, timedFrames, scrollFrame);
    // Comes second, so that the peak memory in the outer report is taken before anything is drawn.
    report["drawn"] = TimeSteps(warmUpFrames, drawnFrames, [&] {
        scrollFrame();
        game.Shot();
    });
    report["draw_calls"] = Service<Renderer>().Stats().drawCalls;
    report["triangles"] = Service<Renderer>().Stats().triangles;
    return report;
}
