/*
 * Assembles interface pieces that several screens use: each function builds kit parts below the
 * given parent, adds a game behaviour and hands it references to those parts. They build on one
 * another: a purse is a row of currency counters, a counter takes its flying icon from the
 * template functions at the end, and a spender button is a kit button that has first passed
 * through GrayOutWhileUnusable.
 */
#include "content/ui/Widgets.h"

#include "engine/tween/LoopingTween.h"
#include "game/ui/widgets/CurrencyContainer.h"
#include "game/ui/widgets/CurrencySpenderButton.h"
#include "game/ui/widgets/TapTapController.h"
#include "game/ui/widgets/TweenAttacher.h"

namespace {

constexpr Insets notchAllowance{.top = 36};
constexpr Vec2 flyingIconSize{52};

/// The currency manager may not be there yet when a template is built.
std::string_view IconOf(CurrencyType type) {
    // There is no default case, so a compiler that checks switches can point out a currency added
    // later. None, or a value outside the list, gets an empty name.
    switch (type) {
        case CurrencyType::Gold: return "coinimg";
        case CurrencyType::Premium: return "diamond";
        case CurrencyType::Energy: return "Icon_Energy_Green";
        case CurrencyType::WeaponEssence: return "essence";
        case CurrencyType::ChapterResource: return "wood";
        case CurrencyType::None: break;
    }
    return "";
}

// Asks the button in each late frame instead of waiting for a signal, so it does not matter who
// changes the button's state. Both references have to be set before the first such frame, which is
// why they are filled in right after it is added.
class GrayWhileUnusable : public Behaviour {
public:
    Ref<Button> button;
    Ref<Image> plate;

private:
    void OnLateFrame() override { plate->SetGrayscale(button->IsInteractable() ? 0 : 1); }
};

}  // namespace

// Replaces any place that the node had before.
void KeepInSafeArea(Node& node) {
    UiRect::Of(node).SetPlace(at::Fill());
    node.Add<SafeArea>(notchAllowance);
}

UiRect& AddSafeRect(Node& parent, std::string name) {
    UiRect& rect = AddRect(parent, std::move(name));
    KeepInSafeArea(rect.node());
    return rect;
}

void AddBreathing(Node& node) {
    // Goes from 1 to 1.14 in 0.6 seconds and back in the same time, so one breath takes 1.2. The
    // tween sets the node's own scale: a node that needs another lasting scale should have it on a
    // parent.
    node.Add<LoopingTween>([](Node& own) {
        return tween::Scale(own, 1.14f, 0.6f).From(1).Eased(Ease::InOutSine).Loops(tween::endless, Loop::Yoyo);
    });
    node.Add<TweenAttacher>();
}

// The pill and the icon that flies to it take their sprite from the same lookup, so they match.
// The "0" holds the place until a balance is set.
CurrencyContainer& AddCurrencyCounter(kit::Parent parent, CurrencyType type, const kit::PillOptions& options) {
    const auto pill = kit::Pill(parent, IconOf(type), "0", options);
    auto& counter = pill.node().Add<CurrencyContainer>();
    counter.type = type;
    counter.icon = pill.icon;
    counter.amount = pill.amount;
    counter.flyingIcon = FlyingIcon(std::string(IconOf(type)));
    // A pill may come without a plus, and then the counter's reference stays unset.
    if (pill.plus) counter.plusIcon = pill.plus->node();
    return counter;
}

Button& GrayOutWhileUnusable(const kit::ButtonParts& parts) {
    auto& look = parts.node().Add<GrayWhileUnusable>();
    look.button = parts.button;
    look.plate = parts.image;
    return parts.button;
}

CurrencySpenderButton& AddSpenderButton(kit::Parent parent, kit::ButtonOptions options) {
    constexpr float priceSize = 28;
    // The options are a copy, so the default can be filled in here; a size that the caller chose
    // wins.
    options.textSize = options.textSize.value_or(priceSize);
    auto& spender = GrayOutWhileUnusable(kit::Button(parent, "", options)).node().Add<CurrencySpenderButton>();
    // A bare button with no picture, as large as its parent.
    spender.buttonOverridePrefab = Template("Shortage", [](Node& root) {
        UiRect::Of(root).SetPlace(at::Fill());
        root.Add<Button>();
    });
    return spender;
}

Node& AddTapHint(Node& parent, std::string_view text, const Place& textPlace, Vec2 fingertip) {
    Node& node = AddRect(parent, "TapHint").node();
    auto& hint = node.Add<TapTapController>();
    hint.text = kit::Label(node, text, TextStyle::Button, {.at = textPlace.Pivoted(), .color = palette::paleGold});
    hint.fingerFxImg = kit::Icon(node, "tap-ripple", {.at = at::Center({84, 84}, fingertip), .name = "Ripple"});
    // The ripple is centred on the point itself. The finger's picture is set 12 to the right of it
    // and 46 lower, because it has to point there with its tip and not with its middle.
    const Place finger = at::Center({104, 104}, fingertip + Vec2(12, -46)).Pivoted({0.5f, 0.1f});
    hint.fingerImg = kit::Icon(node, "finger", {.at = finger, .name = "Finger"});
    return node;
}

std::vector<Ref<CurrencyContainer>> AddPurse(kit::Parent parent, const Place& place) {
    // Each counter's icon stands out over its left end by a quarter of its height: this keeps it clear of the counter
    // before it, as in the run's header.
    constexpr float spacing = 22;
    auto& row = kit::Row(parent, {.at = place, .name = "Purse", .spacing = spacing});
    std::vector<Ref<CurrencyContainer>> counters;
    // The list returned has this same order, so its first counter is gold.
    for (const CurrencyType type : {CurrencyType::Gold, CurrencyType::Premium, CurrencyType::WeaponEssence}) {
        counters.push_back(AddCurrencyCounter(row, type, {.at = at::Size(166, 42)}));
    }
    return counters;
}

Template FlyingIcon(std::string sprite) {
    return NamedFlyingIcon("FlyingIcon", std::move(sprite));
}

Template NamedFlyingIcon(std::string name, std::string sprite, float scale) {
    // The sprite's name moves into the builder, which may run long after this call. A scale of 1.5
    // gives an icon of 78. The icon catches no taps, so it blocks nothing on its way.
    return Template(std::move(name), [sprite = std::move(sprite), scale](Node& root) {
        UiRect::Of(root).SetPlace(at::Center(flyingIconSize * scale));
        Image& icon = root.Add<Image>(Sprite(sprite));
        icon.keepsAspect = true;
        icon.catchesTaps = false;
    });
}
