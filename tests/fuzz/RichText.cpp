// The markup of a label, read and laid out as a label does: once wrapped in a narrow box that shrinks its text, and
// once at a point. Every input is accepted, so anything that stops the program is a finding.

#include "engine/render/text/TextLayout.h"

namespace {

constexpr Rect narrowBox{{0, 0}, {180, 60}};
constexpr TextFormat wrappedFormat{.size = 30, .align = TextAlign::Left, .wraps = true, .leastSize = 12};

void Lay(std::string_view markup, const TextFormat& format, const Rect& box) {
    TextLayout layout;
    layout.SetText(markup);
    layout.SetFormat(format);
    layout.SetBox(box);
    layout.PreferredSize(box.Size().x);
    layout.Extent();
    layout.LineCount();
    layout.LinkAt(box.Center());
    if (!layout.Pieces().empty()) layout.LinkAt(layout.Pieces().back().cell.Center());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    Lay(markup, wrappedFormat, narrowBox);
    Lay(markup, TextFormat(), Rect());
    PlainText(markup);
    return 0;
}
