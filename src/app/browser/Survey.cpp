/*
 * Gathers the clock, the screen, the UI and the run as they are at the moment of the call, and
 * returns them as the text of one JSON object.
 */
#include "app/browser/Survey.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSurvey.h"
#include "game/combat/PlayerParts.h"
#include "game/run/GameplayManager.h"
#include "game/run/waves/WaveController.h"

namespace {

Json SurveyRun() {
    const auto* run = FindInScene<GameplayManager>();
    // The run is null until its manager, player and wave controller are all there.
    if (!run || !run->player || !run->waveController) return nullptr;
    const Vec3 position = run->player->node().Position();
    return {{"position", {position.x, position.z}},
            {"waveActive", run->waveController->isWaveActive},
            {"kills", run->waveController->killCount}};
}

}  // namespace

std::string SurveyGame(Vec2 pictureCorner) {
    const Screen& screen = Service<Screen>();
    Json survey = {{"seconds", Time::UnscaledNow()},
                   {"size", {screen.size.x, screen.size.y}},
                   {"labels", Json::array()},
                   {"buttons", Json::object()},
                   {"run", SurveyRun()}};
    const UiSurvey ui = UiSurvey::Take();
    for (const UiSurvey::SeenLabel& label : ui.labels) survey["labels"].push_back(label.text);
    for (const UiSurvey::SeenButton& button : ui.buttons) {
        // With the picture's corner at (20, 0), a center at (100, 50) is reported as (120, 50).
        const Vec2 center = pictureCorner + button.rect.Center();
        // The name is the key, so of two buttons with the same name the later one stays.
        if (button.isInteractable) survey["buttons"][button.node->name] = {center.x, center.y};
    }
    return survey.dump();
}
