#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

/// Where a new tree goes. Position and rotation are in the world; left out, the tree keeps its local ones.
struct Placement {
    Node* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// A recipe for a tree of nodes: a function that adds children and behaviours to a root and sets their fields. No
/// hook runs until it has returned. Cheap to copy.
class Template {
public:
    using Builder = std::function<void(Node& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe != nullptr; }
    const std::string& Name() const { return Checked().name; }

    /// Builds the tree under the template's name, then runs its creation hooks. Throws when the template is empty.
    Node& Instantiate(const Placement& placement = {}) const;

    /// A copy that is built once and never comes alive, for reading what the template would set.
    Node& Prototype() const;

private:
    struct Recipe {
        std::string name;
        Builder build;
        Ref<Node> prototype;
    };

    Recipe& Checked() const;
    Node& BuildDormant(Node* parent) const;

    std::shared_ptr<Recipe> recipe;
};

inline Node& Instantiate(const Template& source, const Placement& placement = {}) {
    return source.Instantiate(placement);
}

/// `Instantiate<Enemy>(zombie, {.position = spot})`: the root's behaviour of that class.
template <class T>
T& Instantiate(const Template& source, const Placement& placement = {}) {
    return source.Instantiate(placement).Get<T>();
}

/// Copies a tree as it is now, active or not, and starts the copy's life like an instantiated one. `Ref`s that point
/// into the tree point into the copy; `Event`s and `Transient`s start empty. Throws on a behaviour that cannot be
/// copied.
Node& Clone(const Node& original, const Placement& placement = {});
