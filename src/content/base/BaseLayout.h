#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetValue.h"
#include "game/base/InteractZoneController.h"
#include "game/base/Turret.h"
#include "game/combat/weapons/WeaponType.h"

struct IslandDefinition;

/// The "base" of a level; docs/content.md describes the format. The file counts in wall segments, and this in meters:
/// x and z from the start point.
struct BaseLayout {
    // The sides of what is stepped on.
    static constexpr float squareSize = 2.8f;
    /// An expansion zone's square pays wherever it is drawn. Only its middle is kept clear of what the zone holds,
    /// which appears once the square is gone.
    static constexpr float paySquareSize = 4.4f;
    static constexpr float payMiddleSize = 2;

    /// Two segments wide.
    struct Gate {
        Vec2 at;
        /// Of the way out.
        float heading = 0;
    };

    struct TurretSpot {
        int id = 0;
        Vec2 at;
        TurretType kind{};
    };

    enum class OfferKind { Upgrade, Follower, Tower, Weapon, Armor, Drone, Shop };

    struct Offer {
        int id = 0;
        Vec2 at;
        OfferKind kind{};
        EnemySkin skin = EnemySkin::Sas;
        WeaponType weapon{};
        ArmorType armor{};
        ItemQuality quality = ItemQuality::Common;
        int level = 1;
        BulletEffect effect = BulletEffect::None;
    };

    struct Dressing {
        std::string model;
        Vec2 at;
        float heading = 0;

        /// The solid part, which is a little smaller than the model, about its place and before it is turned.
        Vec2 Footprint() const;
    };

    struct Zone {
        int id = 0;
        Rect area;
        /// The zone whose purchase reveals it. Without one it is the tutorial's, or else stands from the start.
        std::optional<int> after;
        bool isTutorial = false;
        Vec2 paySquare;
        std::vector<Gate> gates;
        std::vector<TurretSpot> turrets;
        std::vector<Offer> offers;
        std::vector<Dressing> dressing;
    };

    /// Throws `AssetError`, also for a base that could not be played on that island.
    static BaseLayout Parse(const AssetValue& base, const IslandDefinition& island);

    /// Null outside all zones.
    const Zone* ZoneAt(Vec2 point) const;
    const Zone* ZoneWithId(int id) const;

    std::vector<Zone> zones;
    /// Tints the floor's tiles.
    Color floor = Color::Hex(0xF0D9A6);
};

/// The middle of each square of one segment in an area of whole segments.
std::vector<Vec2> TilesOf(const Rect& area);

/// What keeps the base from being played, in words that name the zone; nothing when it is sound.
std::optional<std::string> FindFault(const BaseLayout& base, const IslandDefinition& island);
