/*
 * Shows the closing countdown as floating texts, one number per second between an opening call and
 * a final message. It runs as a routine that the controller starts at most once and can stop
 * early.
 */
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int countFrom = 10;
constexpr int firstRedNumber = 5;
constexpr Color pureRed{1, 0, 0};
constexpr Color pureGreen{0, 1, 0};

// 10 to 6 are white at size 50, 5 marks the change in red at 65, and 4 to 1 stay red at 55.
void ShowNumber(int number) {
    const bool isRed = number <= firstRedNumber;
    const float fontSize = number == firstRedNumber ? 65 : isRed ? 55 : 50;
    Gui().UIFloatingText(std::to_string(number), isRed ? pureRed : colors::white,
                         {.fontSize = fontSize, .duration = 0.75f, .yOffset = -70});
}

Routine LastTenSecSeq(bool isFromBoss) {
    Gui().UIFloatingText(isFromBoss ? "Kill or Die!" : "Survive!", colors::white,
                         {.fontSize = 45, .duration = countFrom});
    for (int number = countFrom; number > 0; --number) {
        ShowNumber(number);
        co_await Seconds(1);
    }
    Gui().UIFloatingText(isFromBoss ? "Boss Challenge Failed!" : "Chapter Survived!", pureGreen,
                         {.fontSize = 55, .duration = 3, .yOffset = -150});
}

}  // namespace

void WaveController::StartLastTenSecondsSequence(bool isFromBoss) {
    if (lastTenSecondsStarted) return;
    lastTenSecondsStarted = true;
    lastTenCoroutine = Start(LastTenSecSeq(isFromBoss));
}

// The flag stays set, so a stopped countdown cannot start again. Texts already on screen outlive
// the routine and are cleared separately.
void WaveController::StopLastTen() {
    if (!lastTenSecondsStarted) return;
    lastTenCoroutine.Stop();
    Gui().ClearFloatingTexts();
}
