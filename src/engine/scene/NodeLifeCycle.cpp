#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace {

/// Appends a tree's behaviours, children before their parent.
void CollectBehaviours(const Node& node, Search search, std::vector<Behaviour*>& found) {
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf() || search == Search::IncludeInactive) CollectBehaviours(*child, search, found);
    }
    found.insert(found.end(), node.Behaviours().begin(), node.Behaviours().end());
}

/// Hooks change the tree, so they are sent from a list made beforehand. Nested walks stack up in one buffer, which
/// keeps pooled objects from allocating on each trip.
template <class Visit>
void ForEachBehaviour(const Node& root, Search search, Visit visit) {
    static std::vector<Behaviour*> stack;
    const std::size_t begin = stack.size();
    CollectBehaviours(root, search, stack);
    for (std::size_t i = begin, end = stack.size(); i < end; ++i) visit(*stack[i]);
    stack.resize(begin);
}

}  // namespace

void Node::SetActive(bool active) {
    isActiveSelf = active;
    RefreshActivity();
}

void Node::Wake() {
    isDormant = false;
    RefreshActivity();
}

void Node::RefreshActivity() {
    if (SpreadActivity()) ForEachBehaviour(*this, Search::ActiveOnly, [](Behaviour& each) { each.Refresh(); });
}

bool Node::SpreadActivity() {
    const bool shouldBeActive = isActiveSelf && !isDormant && parent && parent->isActive;
    if (shouldBeActive == isActive) return false;
    isActive = shouldBeActive;
    for (Node* child : children) child->SpreadActivity();
    return true;
}

void Node::FinishTree() {
    isFinished = true;
    ForEachBehaviour(*this, Search::IncludeInactive, [](Behaviour& each) { each.Finish(); });
}

void Node::RetireTree() {
    isFinished = true;
    isActive = false;
    // By index, and finishing once more: destruction hooks may have added to the tree.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RetireTree();
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        behaviours[i]->Finish();
        behaviours[i]->Retire();
    }
    Retire();
}

void Destroy(Ref<Node> node, float delay) {
    if (node) Engine::Current().DestroyLater(*node, delay);
}

void Destroy(Ref<Behaviour> behaviour, float delay) {
    if (behaviour) Engine::Current().DestroyLater(*behaviour, delay);
}

void DestroyNow(Ref<Node> node) {
    if (node) Engine::Current().DestroyNow(*node);
}

void DestroyNow(Ref<Behaviour> behaviour) {
    if (behaviour) Engine::Current().DestroyNow(*behaviour);
}
