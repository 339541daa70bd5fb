#include "content/ui/Widgets.h"

#include "engine/tween/LoopingTween.h"
#include "game/ui/widgets/CurrencyContainer.h"
#include "game/ui/widgets/TweenAttacher.h"

namespace {

constexpr Insets notchAllowance{.top = 36};
constexpr Vec2 flyingIconSize{52};

/// The currency manager may not be there yet when a template is built.
std::string_view IconOf(CurrencyType type) {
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

}  // namespace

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
    node.Add<LoopingTween>([](Node& own) {
        return tween::Scale(own, 1.14f, 0.6f).From(1).Eased(Ease::InOutSine).Loops(tween::endless, Loop::Yoyo);
    });
    node.Add<TweenAttacher>();
}

CurrencyContainer& AddCurrencyCounter(kit::Parent parent, CurrencyType type, const kit::PillOptions& options) {
    const auto pill = kit::Pill(parent, IconOf(type), "0", options);
    auto& counter = pill.node().Add<CurrencyContainer>();
    counter.type = type;
    counter.icon = pill.icon;
    counter.amount = pill.amount;
    if (pill.plus) counter.plusIcon = pill.plus->node();
    return counter;
}

Template FlyingIcon(std::string sprite) {
    return Template("FlyingIcon", [sprite = std::move(sprite)](Node& root) {
        UiRect::Of(root).SetPlace(at::Center(flyingIconSize));
        Image& icon = root.Add<Image>(Sprite(sprite));
        icon.keepsAspect = true;
        icon.catchesTaps = false;
    });
}
