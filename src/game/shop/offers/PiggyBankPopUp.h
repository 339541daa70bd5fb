#pragma once

#include "game/ui/popups/RunOfferPopUp.h"

/// Offers what is in the full piggy bank for a video.
class PiggyBankPopUp : public RunOfferPopUp {
public:
    /// Set by the opener.
    int rewardCount = 0;

private:
    void OnFirstFrame() override;
};
