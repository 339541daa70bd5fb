#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/economy/CurrencyType.h"

/// Shows the balance of one currency. Its owner says when that has changed. Without a currency it hides itself.
class CurrencyContainer : public Behaviour {
public:
    Ref<Image> icon;
    Ref<Label> amount;
    Ref<Node> plusIcon;
    /// For `GUIManager::CurrencyEffect`.
    Template flyingIcon;
    CurrencyType type = CurrencyType::None;
    /// The owner writes the amount, and the balance is never read unasked.
    bool ignoreUpdateSelf = false;

    void SetType(CurrencyType newType);
    void UpdateAmountText() const;
    void UpdateText(std::string_view text) const { amount->SetText(text); }
    /// Adds to the plain number that is shown.
    void AddCurrency(int addition) const;

private:
    void OnFirstFrame() override;
};
