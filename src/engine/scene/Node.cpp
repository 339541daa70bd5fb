/*
 * Keeps the scene tree consistent: the links between parents and children, tags and layers, and
 * the notices that changes to them send. Each link is stored on both sides, so `Adopt` and
 * `Detach` update the two together. A move to a new parent then marks the pose stale, tells the
 * watching behaviours and refreshes the subtree's activity. A node deletes its children and
 * behaviours, so its subtree dies with it.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace {

/// Most nodes hold a few children and behaviours, so the first takes room for this many at once, where growing one
/// by one would allocate again at the second and the third.
constexpr std::size_t firstRoom = 4;

template <class T>
void Append(std::vector<T*>& list, T* item) {
    if (list.capacity() == 0) list.reserve(firstRoom);
    list.push_back(item);
}

}  // namespace

// Parent, activity and pose keep their defaults, so the copy starts unlinked, inactive and with a
// stale pose.
Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      isActiveSelf(original.isActiveSelf),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale) {}

Node::~Node() {
    // A child's destructor leaves its parent's list alone, so the list does not change during the
    // walk.
    for (Node* child : children) delete child;
    for (Behaviour* behaviour : behaviours) delete behaviour;
}

void Node::SetTag(std::string_view newTag) {
    if (tag == newTag) return;
    tag = newTag;
    TellWatchers(&Behaviour::OnNodeChanged);
}

void Node::SetLayer(Layer newLayer) {
    if (std::exchange(layer, newLayer) != newLayer) TellWatchers(&Behaviour::OnNodeChanged);
}

void Node::SetLayerOfTree(Layer newLayer) {
    SetLayer(newLayer);
    for (Node* child : children) child->SetLayerOfTree(newLayer);
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

bool Node::IsDestroyPending() const {
    return isDestroyPending || isFinished || (parent && parent->IsDestroyPending());
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (!newParent) newParent = &Engine::Current().Top();
    // `IsWithin` holds for the node itself too, so this refuses self-parenting as well as cycles.
    if (newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    if (newParent == parent) return;
    // Once destruction has begun it is too late to leave the tree: the node would live on with finished behaviours.
    for (const Node* node = this; node; node = node->parent) {
        if (node->isFinished) return;
    }

    // Read before detaching, because afterwards the world pose would follow from the new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Detach();
    newParent->Adopt(*this);
    MarkPoseStale();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, `WorldScale` gives what the ancestors contribute: a node of
        // world scale 6 below a parent of scale 2 gets 3. Where that share is zero, subnormal,
        // infinite or NaN, the axis keeps its old local scale.
        const Vec3 ownScale = std::exchange(localScale, Vec3(1));
        MarkPoseStale();
        const Vec3 inherited = WorldScale();
        Vec3 fitted;
        for (int i = 0; i < 3; ++i) fitted[i] = std::isnormal(inherited[i]) ? scale[i] / inherited[i] : ownScale[i];
        SetLocalScale(fitted);
    }
    TellTreeOfNewParent();
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string childName, Vec3 position) {
    Node& child = *new Node();
    child.name = std::move(childName);
    child.localPosition = position;
    // A new node is switched on itself, so its activity equals its parent's, and without
    // behaviours nothing needs a refresh.
    child.isActive = isActive;
    if (layer == Layer::UI || layer == Layer::Preview) child.layer = layer;
    Adopt(child);
    return child;
}

Node* Node::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Node::name);
    return found == children.end() ? nullptr : *found;
}

int Node::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    // Taken out first, so that `ChildCount()` is the end position: of three children, the largest
    // int clamps to 2, behind the remaining two.
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    TellWatchers(&Behaviour::OnNodeChanged);
}

void Node::Attach(Behaviour& behaviour) {
    behaviour.owner = this;
    behaviour.isFinished = isFinished;
    hasWatchers |= behaviour.watchesNode;
    Append(behaviours, &behaviour);
    // Comes last, since hooks that run from here may look for the behaviour on its node.
    behaviour.Refresh();
}

void Node::Adopt(Node& child) {
    child.parent = this;
    Append(children, &child);
}

void Node::Detach() {
    // Deletes nothing: whoever detaches a node must have it adopted again or take over its
    // ownership.
    if (parent) std::erase(std::exchange(parent, nullptr)->children, this);
}

void Node::TellWatchers(void (Behaviour::*hook)()) {
    if (!hasWatchers) return;
    for (Behaviour* behaviour : behaviours) {
        if (behaviour->watchesNode && behaviour->isLive) (behaviour->*hook)();
    }
}

void Node::TellTreeOfNewParent() {
    TellWatchers(&Behaviour::OnNodeChanged);
    for (Node* child : children) child->TellTreeOfNewParent();
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + detail::TypeName(type));
}

Node& CreateNode(std::string name, Vec3 position) {
    return Engine::Current().Top().AddChild(std::move(name), position);
}
