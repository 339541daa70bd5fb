/*
 * Puts a small button in front of the game that opens a debug window, provided the publisher's
 * debugger is enabled. Each tap builds a new window, which asks its debugger pages for their
 * controls. A control with an input becomes a row with a live value, a text field and a button
 * that applies the text; the others become a single button. Closing destroys the window, so text
 * typed into it is not kept for the next opening.
 */
#include "content/kit/Kit.h"
#include "content/publisher/ProviderScreens.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "game/shop/GameProgressDebugger.h"
#include "publisher/Publisher.h"

namespace {

namespace Debugger = Quarro::Mirel::Debugger;
using PageControl = Debugger::Screen::Control;

constexpr float rowHeight = 64;

/// Keeps its label at a control's current value, which the running game may change.
class LiveValue : public Behaviour {
public:
    explicit LiveValue(std::function<std::string()> read) : read(std::move(read)) {}

private:
    void OnFrame() override { node().Get<Label>().SetText(read()); }

    // Has to hold a callable, because it is called every frame without a check.
    std::function<std::string()> read;
};

void AddInput(kit::Parent list, const PageControl& control) {
    auto& row = kit::Row(list, {.at = at::Size(0, rowHeight), .name = "Row", .spacing = 8});
    Image& well = kit::Box(row, palette::creamRow, {.at = at::Size(134, 56)});
    kit::Label(well, "", TextStyle::Body, {.at = at::Fill(Insets::Sides(6))})
        .node()
        .Add<LiveValue>(control.refreshFunc);

    TextField& field = kit::TextField(row, control.placeholderText, at::Size(170, 56));
    field.node().name = control.placeholderText + "Field";
    // Copies the control, because the one passed in belongs to a Screen that is gone once its page
    // is built. The callback runs before the field is cleared, or it would never see the text, and
    // it gets the text as typed, even when that is empty.
    const auto apply = [&field, control] {
        control.callback(field.Text());
        field.SetText("");
    };
    field.onSubmit.Subscribe(field, [apply](const std::string&) { apply(); });
    kit::Button(row, control.label, {.at = at::Size(196, rowHeight), .hue = kit::Hue::Blue})
        .button.onClick.Subscribe(field, apply);
}

/// It closes the window, so that what it does can be seen.
void AddAction(Node& window, kit::Parent list, const PageControl& control) {
    kit::Button(list, control.label, {.at = at::Size(0, rowHeight), .hue = kit::Hue::Yellow})
        .button.onClick.Subscribe(window, [&window, control] {
            Destroy(window);
            control.callback("");
        });
}

void BuildWindow(Node& root) {
    const auto popup = kit::Popup(root, "Debugger", {.size = {572, 810}, .hue = kit::Hue::Navy});
    popup.close->onClick.Subscribe(root, [&root] { Destroy(root); });
    const auto list = kit::ScrollList(popup, {.spacing = 8});

    const GameProgressDebugger cheats;
    // The pages live only while the window is being built; what remains are copies of their
    // controls. A further page needs the array's size raised and takes its place by order index.
    // With one page the sort changes nothing.
    std::array<const Debugger::CustomDebugger*, 1> pages{&cheats};
    std::ranges::sort(pages, {}, &Debugger::CustomDebugger::GetOrderIndex);
    for (const Debugger::CustomDebugger* page : pages) {
        kit::SectionTitle(list, page->GetTitle(), at::Size(0, 46));
        Debugger::Screen screen;
        page->SetupScreen(screen);
        for (const PageControl& control : screen.controls) {
            control.HasInput() ? AddInput(list, control) : AddAction(root, list, control);
        }
    }
}

}  // namespace

void BuildDebugger(Node& root) {
    if (!Service<Publisher>().IsDebuggerEnabled()) return;
    Canvas::AddTo(root, Canvas::topOrder);
    // The band above every screen's content, which a notch would take on a phone, holds nothing else.
    const auto open = kit::Button(root, "",
                                  {.at = at::TopRight({64, 34}, {-8, -1}),
                                   .name = "DebuggerButton",
                                   .hue = kit::Hue::Gray,
                                   .icon = "menu-debugger"});
    open.button.onClick.Subscribe(root, [&root] { Instantiate(Template("Window", BuildWindow), {.parent = &root}); });
}
