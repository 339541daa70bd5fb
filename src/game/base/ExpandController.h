#pragma once

#include <vector>

#include "engine/scene/Node.h"

class ExpandZoneInteractController;
class SpriteRenderer;
class WallController;

/// A rectangle of ground that the player buys, and the walls that then rise around it. Part of the level. Its node
/// lies flat, with a sprite as large as the rectangle; the first child is the pay square, and the others stay hidden
/// until it is bought. It has a source file for each heading below.
class ExpandController : public Behaviour {
public:
    static constexpr int firstUid = 101;
    /// Of the posts at the corners of its ground, which stand only where its enclosure has a corner.
    static constexpr std::string_view postTag = "WallPost";

    /// Saved. The price rises with it.
    int uid = firstUid;
    bool startCompleted = false;
    bool isTutorial = false;
    /// Shown once this one is bought.
    std::vector<Ref<Node>> showNextZones;
    Ref<SpriteRenderer> zone;
    bool wallsGenerated = false;
    int level = 0;
    int currentPaid = 0;
    /// The level of its walls, if it starts completed.
    int targetLevel = 1;
    int zoneUnlockCost = 500;
    Ref<ExpandZoneInteractController> interactController;
    std::vector<Ref<Node>> zoneObjects;
    /// Those that a neighbour has removed stay as empty entries.
    std::vector<Ref<WallController>> walls;

    // Buying

    void UpdatePrice();
    void PayToUnlock(int amount);
    /// Takes up a sum paid before the chapter was left; before the zone's first frame.
    void RestorePayment(int paid);
    void ZoneBought();
    /// Dims the pay square, or lights it again.
    void InteractSquareVisuals(bool active) const;

    // Walls

    void GenerateWalls(bool skipAnim, bool shouldSetLevel, int setToLevel);
    void SetWallLevel(int newLevel, bool shouldAnimate);
    void LevelUp();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void QueueTutorial();

    void PlaceWalls();
    void RevealNextZones(float seconds);
    /// Removes the segments that stand in a gate, or on an edge shared with another zone.
    void FixWalls();
    void InstantAppear();
    /// Returns how long until the last of it has grown to full size.
    float AnimateAppear();
    /// Moves the player onto the middle of the pay square, which the layout keeps clear, if the walls or what the
    /// zone holds rose where he stood at its edge.
    static void FreePlayerCaughtInSolids(Vec3 squareMiddle);
    /// Shows one post at each corner of the bought ground, and none in its midst.
    static void ShowPostsAtCorners();
    std::vector<Ref<WallController>> WallsFromPlayerOutward() const;

    Quat rotCache;
};
