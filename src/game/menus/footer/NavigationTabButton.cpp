/*
 * Draws a footer button in its selected, plain or locked look. Enter is the one way between the
 * states, and Resize brings the sizes there by tween or at once.
 */
#include "game/menus/footer/NavigationTabButton.h"

#include "engine/tween/Tween.h"

namespace {

constexpr Color defaultTextColor{0.965f, 0.965f, 0.965f, 1};
constexpr Color lockedTextColor{0.525f, 0.525f, 0.525f, 1};
constexpr float selectedIconSize = 1.85f;
constexpr float transitionDuration = 0.25f;
constexpr float iconDelay = 0.125f;

void Resize(Node& part, float scale, float delay, bool skipAnimation) {
    // An older tween would go on and overwrite the new scale.
    tween::Kill(part);
    if (skipAnimation) return part.SetLocalScale(scale);
    tween::Scale(part, scale, transitionDuration).Eased(Ease::OutBack).Delay(delay);
}

}  // namespace

void NavigationTabButton::Enter(State next, bool skipAnimation) {
    // The state starts as NotInitialized, so the first call gets past this and draws. IsLocked
    // below already answers for the new state.
    if (std::exchange(state, next) == next) return;
    const bool isSelected = state == State::Selected;
    bg->SetSprite(isSelected ? selected : IsLocked() ? locked : notSelected);
    title->SetColor(IsLocked() ? lockedTextColor : defaultTextColor);
    icon->SetGrayscale(IsLocked() ? 1 : 0);
    // It grows over its neighbours.
    if (isSelected) node().SetAsLastSibling();

    Resize(bg->node(), isSelected ? selectedScale : 1, 0, skipAnimation);
    if (!ignoreIconScale) Resize(icon->node(), isSelected ? selectedIconSize : 1, iconDelay, skipAnimation);
}
