#pragma once

#include "publisher/Debugger.h"

/// The game's page in the publisher's debugger: it sets the balances, the chapter and the player's level, and ends the
/// wave, the chapter or the player. Text that is no number, or a number out of range, changes nothing; a chapter beyond
/// the last goes to the last.
class GameProgressDebugger : public Quarro::Mirel::Debugger::CustomDebugger {
public:
    std::string GetTitle() const override { return "Cheat Menu"; }
    int GetOrderIndex() const override { return 20; }
    void SetupScreen(Quarro::Mirel::Debugger::Screen& screen) const override;
};
