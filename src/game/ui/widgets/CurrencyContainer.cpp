/*
 * Writes a currency's balance into a label, on the first frame, on a change of type or when the
 * owner asks. `ignoreUpdateSelf` stops the first two, but not a direct call of `UpdateAmountText`.
 */
#include "game/ui/widgets/CurrencyContainer.h"

#include <fmt/core.h>

#include "engine/math/Format.h"
#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyManager.h"

void CurrencyContainer::OnFirstFrame() {
    if (type == CurrencyType::None) {
        node().SetActive(false);
    } else if (!ignoreUpdateSelf) {
        UpdateAmountText();
    }
}

void CurrencyContainer::SetType(CurrencyType newType) {
    type = newType;
    if (!ignoreUpdateSelf) UpdateAmountText();
}

void CurrencyContainer::UpdateAmountText() const {
    const int balance = RootManager::currencyManager->GetCurrency(type);
    UpdateText(type == CurrencyType::Energy ? fmt::format("{} / {}", balance, CurrencyManager::MAX_ENERGY)
                                            : std::to_string(balance));
}

void CurrencyContainer::AddCurrency(int addition) const {
    // Counts on from the label, not from the balance: "120" and 30 give "150". The text must
    // therefore be a bare number, not the energy form with its maximum.
    UpdateText(std::to_string(ParseInt(amount->Text()).value() + addition));
}
