#include "game/base/SignFader.h"

#include "engine/scene/Time.h"
#include "game/combat/Player.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float fadeSeconds = 0.15f;
constexpr float alphaOverPlayer = 0.15f;
/// The ground that the player's figure and bar hide from the camera, from his feet.
constexpr Rect behindPlayer{{-2.2f, -0.6f}, {2.2f, 5}};

}  // namespace

void SignFader::OnFrame() {
    sign->SetAlpha(MoveTowards(sign->Alpha(), WantedAlpha(), Time::UnscaledDelta() / fadeSeconds));
}

float SignFader::WantedAlpha() const {
    const GameplayManager& gameplay = Gameplay();
    if (gameplay.gameState == GameState::MainMenu || !gameplay.player) return 0;
    return behindPlayer.Contains(ToGround(node().Position() - gameplay.player->node().Position())) ? alphaOverPlayer
                                                                                                   : 1;
}
