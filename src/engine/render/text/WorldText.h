#pragma once

#include "engine/render/sprites/WorldDrawable.h"
#include "engine/render/text/TextLayout.h"

/// Rich text centered on its node. It faces the camera and is never hidden, unless told otherwise. Sizes are canvas
/// units: near the player, text on an unscaled node looks as large as a label of the same size.
class WorldText : public TintedDrawable {
public:
    TextFormat format;
    /// As in `TextPaint`.
    float outline = 1;
    Color outlineColor = TextPaint().outlineColor;
    /// Slides as far as it must to be read whole, for a text that may stand near the screen's edge or beside a column
    /// of the interface there, and one wider than the screen is drawn as wide as it. One that lies wholly beyond the
    /// edge stays there unseen.
    bool staysOnScreen = false;
    /// It keeps clear of the others that keep apart, where they are read: of those that were first placed before it,
    /// and, pulled onto the screen, also of those at their own places. Several that lie beside each other, or beyond
    /// one edge, would otherwise come to one line. Into room that one leaves, the others glide.
    bool keepsApart = false;
    /// Its lower edge lies on the node, in place of its middle, so that a larger text grows only upward.
    bool restsOnNode = false;
    /// A node that pops the text in by its scale, as it grows from its foot. The interface's covers are kept clear of
    /// the text as it will rest, so that it keeps its place while it pops.
    const Node* popsWith = nullptr;
    /// An icon left of the text, as high as its middle, that is kept on screen with it.
    Sprite lead;
    /// The side of the room kept for `lead`, in meters, also while there is none.
    float leadSize = 0;

    WorldText();

    /// Exactly what was set.
    const std::string& Text() const { return layout.Text(); }
    void SetText(std::string_view markup) { layout.SetText(markup); }
    float FontSize() const { return format.size; }
    void SetFontSize(float size) { format.size = size; }
    /// Breaks lines at spaces to stay within this width, in meters, centered on the node.
    void WrapWithin(float width);
    /// As in `TextLayout`.
    void Reserve(std::size_t characters, std::size_t lineCount) { layout.Reserve(characters, lineCount); }

    /// Around the text, in the node's space, without the lead.
    Rect Extent();
    /// Where the node's space lies as the text is drawn: `PoseIn`, any slide onto the screen and the rise of a text
    /// that rests on its node.
    Mat4 ShownPose(const View& view);
    /// `ShownPose` as it will be once `popsWith` has popped the text in.
    Mat4 RestingPose(const View& view);

    void Draw(QuadBatch& batch, const View& view) override;

private:
    /// `ShownPose` for a text whose node's space lies at `pose`, and would lie at `toRest * pose` once popped in.
    Mat4 Placed(const Mat4& pose, const Mat4& toRest, const View& view);
    /// `pose`, drawn smaller about the node where the text with its lead would be wider than the screen, as a long
    /// one is while it pops in: then it spans the screen, less its margins, and is read whole.
    Mat4 FittedAcross(const Mat4& pose, const View& view);
    /// `pose` with the rise of a text that rests on its node.
    Mat4 Risen(const Mat4& pose);
    /// How far along its own x and y the text, drawn with `pose`, must move to lie within the screen with its lead,
    /// and to keep clear of the interface's covers where it will rest, and, `amongOthers`, of the texts it keeps apart
    /// from; nothing when no part of it is on the screen.
    Vec2 ShiftOntoScreen(const Mat4& pose, const Mat4& toRest, const View& view, bool amongOthers);
    /// How far up the screen, along the text's y, it moves beyond `clear` to keep apart from the others, for a text
    /// that would rest at `rest` as shares of the screen; `isPulledIn` when the screen's edges or the covers move it.
    float KeptApart(const Rect& rest, float clear, bool isPulledIn, const View& view);
    /// Where the texts that this one keeps apart from are seen, in screen pixels, into `inTheWay`.
    void FindOthersInTheWay(const View& view, bool isPulledIn);
    /// Around the text with its lead, in screen pixels, drawn with `pose`.
    Rect SeenWith(const Mat4& pose, const View& view);
    /// What takes a pose as the text is drawn now to where it will lie once `popsWith` has popped it in: the pop's
    /// scale undone about that node's foot, from which the text grows.
    Mat4 PopUndone() const;

    TextLayout layout;
    bool hasJoined = false;
    std::vector<Rect> inTheWay;
    /// How far it stands from where it would alone, in screen shares up, as of the real time `at`; -1 before it was
    /// first placed.
    struct Glide {
        float apart = 0;
        float at = -1;
    } glide;
    /// The last `ShownPose` of a text that keeps apart, with what it was worked out from: the others measure it too.
    struct Shown {
        std::int64_t update = -1;
        Mat4 viewProjection{0}, pose{0}, shown{0};
    } lastShown;
};
