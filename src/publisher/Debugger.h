#pragma once

#include <functional>
#include <string>
#include <vector>

/// What the game needs to add a page to the publisher's debugger.
namespace Quarro::Mirel::Debugger {

/// The controls of one page, from the top.
class Screen {
public:
    struct Control {
        std::string label;
        std::string placeholderText;
        /// Gets what was typed.
        std::function<void(std::string_view)> callback;
        /// The current value. A plain button has none.
        std::function<std::string()> refreshFunc;

        bool HasInput() const { return bool(refreshFunc); }
    };

    std::vector<Control> controls;

    void ButtonWithInput(std::string label, std::string placeholderText, std::function<void(std::string_view)> callback,
                         std::function<std::string()> refreshFunc) {
        controls.push_back({std::move(label), std::move(placeholderText), std::move(callback), std::move(refreshFunc)});
    }
    void Button(std::string label, std::function<void()> callback) {
        controls.push_back({.label = std::move(label), .callback = [callback](std::string_view) { callback(); }});
    }
};

class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;

    virtual std::string GetTitle() const = 0;
    /// Lower comes first.
    virtual int GetOrderIndex() const = 0;
    /// The callbacks outlive the page.
    virtual void SetupScreen(Screen& screen) const = 0;
};

}  // namespace Quarro::Mirel::Debugger
