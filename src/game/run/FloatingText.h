#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/text/WorldText.h"

/// The root of the pooled texts "FloatText" and "LootText": pops in, fades in, rises and fades out.
class FloatingText : public Behaviour {
public:
    Ref<WorldText> label;
    /// Canvas units for each point of the game's font sizes.
    float unitsPerPoint = 1;
    /// How high the label stands over the node, on the lowest line.
    float restHeight = 0;
    /// Which line it holds among the texts at the player, counted upwards.
    std::optional<int> line;

    /// Starts over in white; `onFadedOut` may be empty.
    void Show(std::string_view text, float fontSize, float duration, std::function<void()> onFadedOut = {});
    /// Raises the label by `height` over its rest.
    void StandOnLine(int newLine, float height);
    /// The same, for a text that holds no line.
    void Raise(float height);
    /// Moves the label `width` to the right of its place, across the world; `Show` brings it back.
    void MoveAside(float width);
    /// In front of the text that is shown, for a label with room for one: that of loot texts.
    void SetIcon(Sprite sprite);
    void TintTo(Color color, float seconds);
    void GrowBy(float factor, float seconds);

    float Alpha() const { return label->Alpha(); }
    void SetAlpha(float alpha);
    /// From `Show` until it has faded out.
    bool IsShowing() const { return isShowing; }
    /// Still larger than it rests at.
    bool IsPoppingIn() const { return node().LocalScale().y != 1; }
    /// Where the label is drawn once it has popped in, in screen pixels.
    Rect RestingRect(const View& view);
    /// How much higher it will stand, in meters, before it has faded out, if the game keeps its pace.
    float RiseLeftWhileShown() const;

private:
    /// Kept here rather than in the fade's callback, which then stays small enough to need no memory of its own.
    std::function<void()> whenFadedOut;
    bool isShowing = false;
    /// In game time and in real time.
    float shownAt = 0;
    float shownAtRealTime = 0;
    float seconds = 0;
};
