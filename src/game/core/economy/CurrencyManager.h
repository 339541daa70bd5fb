#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/economy/CurrencyType.h"
#include "game/core/items/ItemTypes.h"

/// The one place where currencies are read, added and spent. The balances live in the saved records and stay between
/// 0 and the largest integer. One of the managers.
class CurrencyManager : public Behaviour {
public:
    static constexpr int CHAPTER_RES_PER_UNIT = 20;
    static constexpr int ENERGY_COST_PER_PLAY = 5;
    /// Where regeneration stops; gifts may pass it.
    static constexpr int MAX_ENERGY = 25;
    static constexpr int FIRST_INSTALL_ENERGY = 40;

    /// How a currency is shown.
    struct Currency {
        CurrencyType currencyType = CurrencyType::None;
        Sprite currencyIcon;
        Color currencyColor;
        /// The name of its sprite in rich text.
        std::string currencyTag;
        std::string currencyName;
        bool showFloatTextOnPickUp = false;
        /// Picks the frame of its reward tiles.
        ItemQuality quality = ItemQuality::Common;

        /// The markup of `InlineIcon`, which takes the tag.
        static constexpr std::string_view inlineIconMarkup = "<sprite=\"{}\" index=0>";

        /// Its icon as rich text.
        std::string InlineIcon() const { return fmt::format(inlineIconMarkup, currencyTag); }
    };

    std::vector<Currency> Currencies;
    /// Raised after the change is saved. A handler may add or spend in turn.
    Event<CurrencyType> OnCurrencyChange;

    int GetCurrency(CurrencyType type) const;
    bool CanAfford(CurrencyType type, int count) const { return GetCurrency(type) >= count; }
    /// Null when there is none.
    const Currency* GetCurrencyData(CurrencyType type) const;

    void AddCurrency(CurrencyType type, int count, AnalyticsHelper::CurrencyTransactionType source,
                     bool playSfx = true);
    /// Takes what there is: ask `CanAfford` first.
    void ConsumeCurrency(CurrencyType type, int count);
    /// A pickup in a run. The balance and the run's counters get `count` times the run's bonuses; the floating text,
    /// the missions and the run experience get `count` itself.
    void GainCurrencyInGame(CurrencyType type, int count);

private:
    void OnCreate() override;

    void ShowPickupText(CurrencyType type, int count) const;
    void Announce(CurrencyType type) const;
};
