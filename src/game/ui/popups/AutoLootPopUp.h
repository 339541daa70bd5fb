#pragma once

#include "game/ui/popups/RunOfferPopUp.h"

/// Offers, for a video, to collect all loot automatically. Its opener writes the question.
class AutoLootPopUp : public RunOfferPopUp {
private:
    void OnFirstFrame() override;
};
