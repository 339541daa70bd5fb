/*
 * Keeps a price button in step with the player's balance. `UpdateButton` stores the price, and
 * `InteractUpdate` derives the rest from it: whether the button works, whether a catcher lies over
 * it and what the label says. It runs again when the button is enabled and when its own currency
 * changes. The catcher takes the taps that the disabled button cannot, and answers them with a
 * popup.
 */
#include "game/ui/widgets/CurrencySpenderButton.h"

#include <fmt/core.h>

#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/ui/GUIManager.h"

void CurrencySpenderButton::OnEnable() {
    RootManager::currencyManager->OnCurrencyChange.Subscribe(*this, [this](CurrencyType changed) {
        if (changed == currencyType) InteractUpdate();
    });
    // Changes of the balance go unheard while the button is disabled, so it catches up here.
    InteractUpdate();
}

void CurrencySpenderButton::OnDisable() {
    // The manager may already be gone when the button is disabled, and there is then nothing to
    // unsubscribe from.
    if (RootManager::currencyManager) RootManager::currencyManager->OnCurrencyChange.Unsubscribe(*this);
}

void CurrencySpenderButton::UpdateButton(CurrencyType currency, int count, std::string_view text) {
    currencyType = currency;
    // `InteractUpdate` returns at once for `None`, so this branch sets the button, catcher and
    // label itself. Otherwise a button that turns free would keep the state of its old price.
    if (currency == CurrencyType::None) {
        currencyCount = 0;
        OwnButton().SetInteractable(true);
        LayCatcher(false);
        PriceLabel().SetText(text);
        return;
    }
    currencyCount = count;
    secondaryText = text;
    InteractUpdate();
}

void CurrencySpenderButton::SetMaxed(bool isMaxed) {
    maxed = isMaxed;
    OwnButton().SetInteractable(!maxed);
}

bool CurrencySpenderButton::CanAfford() const {
    if (currencyType == CurrencyType::None) return true;
    return !maxed && RootManager::currencyManager->CanAfford(currencyType, currencyCount);
}

std::string CurrencySpenderButton::GetButtonText() const {
    if (currencyType == CurrencyType::None) return "";
    // The colour tells whether the price can be paid: white if so, red if not. The secondary text
    // goes on a smaller line below, and is left out when empty.
    std::string text = fmt::format("{} <color={}>{}</color>",
                                   RootManager::currencyManager->GetCurrencyData(currencyType)->InlineIcon(),
                                   CanAfford() ? "white" : "red", TolmoExtensions::ThousandSeparations(currencyCount));
    if (!secondaryText.empty()) text += fmt::format("\n<size=23>{}</size>", secondaryText);
    return text;
}

void CurrencySpenderButton::ButtonOnClickOverride() const {
    // Only gold and weapon essence have a popup; for another currency a tap on the catcher does
    // nothing.
    if (currencyType == CurrencyType::Gold) Gui().ShowNotEnoughGoldPopUp();
    if (currencyType == CurrencyType::WeaponEssence) Gui().ShowNotEnoughWeaponEssencesPopUp(currencyCount);
}

void CurrencySpenderButton::InteractUpdate() {
    if (currencyType == CurrencyType::None) return;
    const bool isUsable = CanAfford();
    OwnButton().SetInteractable(isUsable);
    LayCatcher(!isUsable);
    PriceLabel().SetText(maxed ? "Maxed\n<size=20>Unlock Next Rank</size>" : GetButtonText());
}

void CurrencySpenderButton::LayCatcher(bool isWanted) {
    if (!isWanted) {
        // Emptying the reference along with the destruction lets a later shortage lay a new
        // catcher.
        Destroy(std::exchange(buttonOverride, nullptr));
    } else if (!buttonOverride && buttonOverridePrefab) {
        // Reached only while no catcher exists, so repeated refreshes do not stack them. Without a
        // prefab the button is merely disabled.
        buttonOverride = Instantiate(buttonOverridePrefab, {.parent = &node()});
        buttonOverride->Get<Button>().Bind(*this, &CurrencySpenderButton::ButtonOnClickOverride);
    }
}
