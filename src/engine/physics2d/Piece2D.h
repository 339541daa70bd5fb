#pragma once

#include <box2d/box2d.h>

#include "engine/physics2d/Collider2D.h"

/// A collider's stand-in in the 2D physics library's world. Owned by `World2D`.
class Piece2D {
public:
    Piece2D(b2World& world, const Node& board, Collider2D& collider) : collider(collider), world(world), board(board) {}
    ~Piece2D() { Leave(); }
    Piece2D(const Piece2D&) = delete;
    Piece2D& operator=(const Piece2D&) = delete;

    /// Box2D keeps a fixture's user data as an integer, so the piece's address has to be cast back.
    static Piece2D& Of(b2Fixture& fixture) {
        return *reinterpret_cast<Piece2D*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
    }

    /// Takes over whatever has changed in the node and its components.
    void Load();
    /// Moves the node to where the step has left it.
    void Store();
    void SmoothDrawing(float stepFraction) const;

    Collider2D& collider;

private:
    /// On the board, in its units and in radians.
    struct Pose {
        Vec2 position;
        float angle = 0;
        Vec2 scale{1};

        bool operator==(const Pose&) const = default;
    };

    Pose PoseOf(const Node& node) const;
    void Enter();
    void Leave();
    void Resize();

    b2World& world;
    const Node& board;
    b2Body* body = nullptr;
    Pose pose;
    Shape2D shape;
    /// In the last step.
    Vec2 travel;
};
