#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/text/WorldText.h"

/// Keeps the caption of a square of the base, which is drawn over everything, from hiding the player or a zone's price
/// or being hidden by his hit points, and from cluttering the menu's view of the base. It sits on the caption's node.
class SignFader : public Behaviour {
public:
    Ref<WorldText> sign;
    /// Where the caption stands, beside its parent, while the player is in the way at its own place: there it is read
    /// whole. Without one it stays and fades.
    std::optional<Vec3> farPlace;
    /// While the player is clear of it; lower for an offer that he cannot pay for.
    float readAlpha = 1;

    /// Once a frame, after the cameras have moved: where the caption stands and how clearly it is drawn follow from
    /// what the picture will show, so that no caption lies over another, even for a frame.
    void Update();

private:
    void OnFirstFrame() override { homePlace = node().LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;
    /// Whether the caption, standing there, and the player's figure and bar would overlap on the screen.
    bool MeetsPlayerAt(Vec3 localPlace);
    /// Whether the caption, where it stands, lies over the price of a zone, which it would hide.
    bool MeetsPrice();
    /// Whether the caption, standing there, would lie over another caption of the base that is shown.
    bool MeetsOtherCaptionAt(Vec3 localPlace);
    /// Where the caption would be seen, standing there.
    Rect SeenAt(Vec3 localPlace, const View& view);
    /// How far, in pixels, the caption was slid from its place to be read whole or clear of the interface.
    float PulledBy(const View& view);
    /// Whether the caption was pulled onto another that is read and was pulled less, or is at its place. Worked out
    /// once a frame.
    bool YieldsToAnother();
    const std::vector<Ref<SignFader>>& Others();
    float WantedAlpha();

    Vec3 homePlace;
    bool isAway = false;
    std::int64_t yieldsInUpdate = -1;
    bool yields = false;
    /// The other captions of the base, found when first needed.
    std::vector<Ref<SignFader>> others;
};
