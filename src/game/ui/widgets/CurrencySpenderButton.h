#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/economy/CurrencyType.h"

/// Makes the button on its node a price button: greyed while the player cannot pay, when a tap opens the popup about
/// the shortage. The first label below it shows the price. It never spends anything itself.
class CurrencySpenderButton : public Behaviour {
public:
    /// The invisible button that lies over this one while it cannot be used.
    Template buttonOverridePrefab;

    /// `text` goes below the price. With `None` the button is free and shows only that text.
    void UpdateButton(CurrencyType currency, int count, std::string_view text = "");
    /// The label follows at the next refresh.
    void SetMaxed(bool isMaxed);
    /// False when maxed.
    bool CanAfford() const;
    std::string GetButtonText() const;
    void ButtonOnClickOverride() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void InteractUpdate();
    void LayCatcher(bool isWanted);
    // Looked up when needed, so that an owner may set a price while this is still hidden.
    Button& OwnButton() const { return node().Get<Button>(); }
    Label& PriceLabel() const { return *node().FindInChildren<Label>(Search::IncludeInactive); }

    Ref<Node> buttonOverride;
    CurrencyType currencyType = CurrencyType::None;
    int currencyCount = 0;
    std::string secondaryText;
    bool maxed = false;
};
