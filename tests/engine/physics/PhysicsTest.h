/*
 * Gives the physics tests their fixture: ready-made nodes, a clock that moves in whole steps, and
 * a record of events. `Walker`, `Shot` and `Ground` all go through `Place`, which adds a collider
 * and a `Listener` to a new node. A test then calls `RunSteps` and reads what was told through
 * `Heard`.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

/// Writes down what its node is told, as "enter Name", "exit Name", "touch Name" and "part Name".
class Listener : public Behaviour {
public:
    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;

    void OnContactEnter(const Contact& contact) override { heard.push_back("touch " + contact.other.node().name); }
    void OnContactExit(const Contact& contact) override { heard.push_back("part " + contact.other.node().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.node().name); }
    void OnTriggerEnter(Collider& other) override {
        // The event is written down before `onEnter` runs, because tests use that hook to switch
        // off, move or destroy nodes in the middle of a step.
        heard.push_back("enter " + other.node().name);
        if (onEnter) onEnter(other);
    }
};

/// The pieces that a battle is made of, each with a `Listener`.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float walkerRadius = 0.4f;

    void RunSteps(int count) {
        for (int i = 0; i < count; ++i) {
            // One frame for each 0.02 s makes a frame equal to one physics step, so tests can
            // count steps exactly.
            clock.Advance(0.02);
            engine.Frame();
        }
    }

    static Node& Place(std::string name, Layer layer, Vec3 position, ColliderShape shape,
                       Collider::Kind kind = Collider::Solid) {
        Node& node = CreateNode(std::move(name), position);
        node.SetLayer(layer);
        node.Add<Collider>(shape, kind);
        node.Add<Listener>();
        return node;
    }

    /// Its top is at height 0.
    static Node& Ground() { return Place("Ground", Layer::Ground, {0, -0.5f, 0}, ColliderShape::Box({80, 1, 80})); }

    static RigidBody& Walker(std::string name, Vec3 position, Layer layer = Layer::Enemy) {
        auto& body = Place(std::move(name), layer, position, ColliderShape::Standing(walkerRadius, 2)).Add<RigidBody>();
        // With its height frozen a walker needs no ground. Its node is at its feet, so y = 0 means
        // standing on the ground.
        body.SetConstraints(Freeze::HeightAndRotation);
        return body;
    }

    static RigidBody& Shot(Vec3 position, Vec3 velocity) {
        auto& body =
            Place("Shot", Layer::Projectile, position, ColliderShape::Sphere(0.1f), Collider::Trigger).Add<RigidBody>();
        // Without gravity a shot flies straight, and its place after n steps is its start plus
        // velocity * 0.02 * n.
        body.useGravity = false;
        body.AddVelocity(velocity);
        return body;
    }

    /// What the node was told since this was last asked.
    static std::vector<std::string> Heard(const Node& node) { return std::exchange(node.Get<Listener>().heard, {}); }
    // Shares one list with the overload above, so asking through either empties it for both.
    static std::vector<std::string> Heard(const RigidBody& body) { return Heard(body.node()); }
};
