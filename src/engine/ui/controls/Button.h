#pragma once

#include <functional>

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"

/// Calls its listeners when it is tapped. Under a finger its picture squashes; the node's scale is left to others.
class Button final : public Control {
public:
    /// The listeners that code adds. `onClick.Clear()` removes these and spares the bound ones.
    Event<> onClick;
    /// Off for backdrops and other tap catchers.
    bool squashes = true;
    /// The keyboard's Escape presses it, as a phone's back button would, when a finger could.
    bool answersBack = false;
    /// With `answersBack`: it answers only where no other such button can be pressed, as a fight's pause gives way to
    /// the close of a popup that stands in the world behind it.
    bool answersBackLast = false;
    /// For a cover that a tap anywhere takes away: once it goes, what it lay over ignores fingers for a moment
    /// (`Ui::ShieldUncovered`).
    bool shieldsUncovered = false;
    /// In canvas units: 44 points on a phone 390 points wide, the least that a fingertip hits without aiming.
    static constexpr float fingerSide = 68;

    /// A fingertip is wider than a small picture, so the button also answers within this size about its centre, in
    /// its node's units, while it can be pressed. On another button's picture, or nearer to another's, that one takes
    /// the tap.
    Vec2 leastTouchSize{fingerSide};

    Button() { ForgoFrameHooks(); }

    /// For templates: a handler that stays for good, runs before the listeners and follows its target into a clone.
    template <class Target, class Method>
    void Bind(Target& target, Method method) {
        bound.push_back([target = Ref<Target>(target), method] {
            if (target) std::invoke(method, *target);
        });
    }

    /// As a tap would, from code. Does nothing unless it is live and interactable.
    void Click();

    /// Where a finger presses it: its rectangle, grown to the least touch size while it can be pressed.
    Rect TouchRect() const;
    bool CatchesTapAt(Vec2 local) const override { return catchesTaps && TouchRect().Contains(local); }

private:
    struct Squash {
        bool isPressed = false;
        float since = -infinity;
    };

    void OnDisable() override;
    void OnPress(Vec2) override;
    void OnRelease() override;
    void OnClick(Vec2) override { Click(); }
    bool AnswersClicks() const override { return true; }
    void Enter(UiScope& scope) const override;
    /// 1 when fully pressed, below 0 in the rebound.
    float SquashDepth() const;

    std::vector<std::function<void()>> bound;
    Transient<Squash> squash;
};
