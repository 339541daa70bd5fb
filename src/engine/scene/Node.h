#pragma once

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Layer.h"

/// Which placement a node keeps when it gets a new parent.
enum class Keep { World, Local };

/// Whether a search below a node enters children that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

namespace detail {
std::string TypeName(const std::type_info& type);
}

/// One object of the scene: a name, a tag, a layer, a transform, ordered children and behaviours. Its parent owns it;
/// the engine owns the roots. Nodes are made by `Instantiate`, `AddChild` or `CreateNode` and ended by `Destroy`.
class Node final : public Object {
public:
    static constexpr std::string_view untagged = "Untagged";

    std::string name;

    ~Node() override;

    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    void SetTag(std::string_view newTag);
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);
    void SetLayerOfTree(Layer newLayer);
    /// "Root/Child/Node", for the log.
    std::string Path() const;

    // Activity

    bool IsActiveSelf() const { return isActiveSelf; }
    /// Switched on, like all its ancestors.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    /// It or an ancestor will be destroyed at the end of this frame.
    bool IsDestroyPending() const;

    // Hierarchy

    /// Null for a root.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Becomes the last child. Null makes it a root of the current scene.
    void SetParent(Node* newParent, Keep keep = Keep::World);
    /// True for itself too.
    bool IsWithin(const Node& ancestor) const;

    /// A new empty last child, on this node's layer unless that is one for physics.
    Node& AddChild(std::string childName, Vec3 position = {});
    /// Walk a copy when the loop may add, move or re-order children.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is none at that index.
    Node& Child(int index) const { return *children.at(index); }
    Node* FindChild(std::string_view childName) const;

    int SiblingIndex() const;
    /// Clamped to the indices that exist.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Behaviours

    /// On an active node the behaviour's `OnCreate` and `OnEnable` run before this returns.
    template <std::derived_from<Behaviour> T, class... Args>
    T& Add(Args&&... args);

    /// The first behaviour that is a `T`, or null.
    template <class T>
    T* Find() const;
    /// The same, but its absence is a fault and throws.
    template <class T>
    T& Get() const;
    /// Searches this node, then its descendants depth first.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const;
    /// Searches this node, then its ancestors.
    template <class T>
    T* FindInParents() const;
    const std::vector<Behaviour*>& Behaviours() const { return behaviours; }

    /// Calls a hook on each of this node's created behaviours, enabled or not, logging what it throws.
    template <class Parameter, class Argument>
    void Send(void (Behaviour::*hook)(Parameter), Argument&& argument);

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return EulerOf(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return EulerOf(Rotation()); }
    /// The size of the node's own axes in the world; not exact below a parent that is both turned and stretched.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    /// Turns +z toward the point. Does nothing when the node is at that point.
    void LookAt(Vec3 point, Vec3 up = axis::up);

    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }

    const Mat4& WorldMatrix() const {
        if (isPoseStale) RefreshPose();
        return worldMatrix;
    }
    Vec3 TransformPoint(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

    /// Shifts where this node and its descendants are drawn, and nothing else. Physics uses it to smooth its 50 steps
    /// a second into 60 pictures, so whatever draws or visibly follows a node reads `DrawPosition` or `DrawMatrix`.
    void SetDrawOffset(Vec3 worldOffset) { drawOffset = worldOffset; }
    Vec3 DrawPosition() const;
    Mat4 DrawMatrix() const;

private:
    friend class Behaviour;
    friend class Cloner;
    friend class Engine;
    friend class Template;

    Node() = default;
    /// Copies what describes the node itself, but neither its children nor its behaviours.
    Node(const Node& original);

    void Attach(Behaviour& behaviour);
    void Adopt(Node& child);
    void Detach();
    /// Ends the time in which a tree is built without any hooks running.
    void Wake();
    void RefreshActivity();
    bool SpreadActivity();
    void FinishTree();
    void RetireTree();

    void MarkPoseStale();
    void RefreshPose() const;
    void TellWatchers(void (Behaviour::*hook)());
    void TellTreeOfNewParent();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T, class Visit>
    bool VisitTree(Search search, Visit&& visit) const;

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<Behaviour*> behaviours;
    std::string tag{untagged};
    Layer layer = Layer::Default;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isDormant = false;
    bool isDestroyPending = false;
    bool isFinished = false;
    bool hasWatchers = false;
    mutable bool isPoseStale = true;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    Vec3 drawOffset;
    mutable Quat worldRotation;
    mutable Mat4 worldMatrix;
};

/// A new empty root of the current scene.
Node& CreateNode(std::string name, Vec3 position = {});

/// Destroys at the end of the frame, or of the first frame after `delay` scaled seconds. Until then the target works
/// as before. Harmless on an empty or dead reference, and when repeated.
void Destroy(Ref<Node> node, float delay = 0);
void Destroy(Ref<Behaviour> behaviour, float delay = 0);

/// Destroys before it returns. The memory lasts until the end of the frame, so running code may finish.
void DestroyNow(Ref<Node> node);
void DestroyNow(Ref<Behaviour> behaviour);

#include "engine/scene/NodeTemplates.h"
