/*
 * Makes trees in two ways: by running a template's builder, or by copying a living tree. Both put
 * the tree under its parent, place it, and only then wake it, so hooks see it complete and in
 * position. `Cloner` goes over the original three times: to check it, to reserve memory and
 * handles, and to copy.
 */
#include "engine/scene/Template.h"

#include <unordered_map>

#include "engine/scene/Engine.h"

namespace {

// The tree must already be under its parent, as world values are converted to local ones through
// it.
void Place(Node& root, const Placement& placement) {
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
}

/// Where the copy of each object of the tree being cloned will be, by the original's id.
struct Counterpart {
    ObjectHandle handle;
    const char* original;
    char* memory;
};
std::unordered_map<int, Counterpart> counterparts;

}  // namespace

Template::Template(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

Template::Recipe& Template::Checked() const {
    if (!recipe) throw std::logic_error("used a template that was never set");
    return *recipe;
}

Node& Template::BuildDormant(Node* parent) const {
    const Recipe& checked = Checked();
    Node& root = (parent ? *parent : Engine::Current().Top()).AddChild(checked.name);
    // Set before the builder runs, so that what it adds stays asleep until `Wake`.
    root.isDormant = true;
    root.isActive = false;
    try {
        checked.build(root);
    } catch (...) {
        // A builder that throws must leave no half-built tree behind.
        DestroyNow(root);
        throw;
    }
    return root;
}

Node& Template::Instantiate(const Placement& placement) const {
    Node& root = BuildDormant(placement.parent);
    Place(root, placement);
    root.Wake();
    return root;
}

Node& Template::Prototype() const {
    // The recipe is shared, so all copies of a template use one prototype. Should it be destroyed,
    // its `Ref` tests false and the next call builds another.
    if (!Checked().prototype) recipe->prototype = BuildDormant(&Engine::Current().Prototypes());
    return *recipe->prototype;
}

/// Reserves an address and a handle for every object first, so that a `Ref` can be redirected as it is copied.
class Cloner {
public:
    static Node& Run(const Node& original, const Placement& placement) {
        // Comes first, so that a refusal leaves nothing reserved, and because `Reserve` reads each
        // copier's size.
        RequireCopyable(original);
        Reserve(original);
        // Copying `Ref`s and objects is redirected only between here and the reset below. Both the
        // flag and the map are cleared before `Wake`, whose hooks may copy references or clone
        // trees themselves.
        detail::isCloning = true;
        Node& copy = Copy(original);
        detail::isCloning = false;
        counterparts.clear();

        (placement.parent ? *placement.parent : Engine::Current().Top()).Adopt(copy);
        Place(copy, placement);
        copy.Wake();
        return copy;
    }

private:
    static void RequireCopyable(const Node& node) {
        for (const Behaviour* behaviour : node.behaviours) {
            if (!behaviour->copier) throw std::logic_error(behaviour->Describe() + " cannot be cloned");
        }
        for (const Node* child : node.children) RequireCopyable(*child);
    }

    static void Reserve(const Object& original, std::size_t size) {
        // A cast to void finds the start of the whole object, whatever class it is of.
        const auto* start =
            static_cast<const char*>(dynamic_cast<const void*>(&original));  // NOLINT(bugprone-casting-through-void)
        // The new handle counts as alive from here on, before its object is constructed, so
        // references to objects copied later work as well.
        counterparts[original.Id()] = {Object::Reserve(), start, static_cast<char*>(::operator new(size))};
    }

    static void Reserve(const Node& node) {
        Reserve(node, sizeof(Node));
        for (const Behaviour* behaviour : node.behaviours) Reserve(*behaviour, behaviour->copier->size);
        for (const Node* child : node.children) Reserve(*child);
    }

    static Node& Copy(const Node& original) {
        Node& copy = *new (counterparts.at(original.Id()).memory) Node(original);
        for (const Behaviour* source : original.behaviours) {
            Behaviour& behaviour = *source->copier->copy(*source, counterparts.at(source->Id()).memory);
            // Handed on so that the clone can itself be cloned.
            behaviour.copier = source->copier;
            behaviour.watchesNode = source->watchesNode;
            copy.Attach(behaviour);
        }
        for (const Node* child : original.children) copy.Adopt(Copy(*child));
        return copy;
    }
};

void detail::RedirectToClone(ObjectHandle& handle, void*& pointer) {
    const auto found = counterparts.find(handle.id);
    // Not in the tree: a reference to something outside it, or an empty one, stays as it was.
    if (found == counterparts.end()) return;
    const Counterpart& counterpart = found->second;
    handle = counterpart.handle;
    // Keeps the offset within the object, since a `Ref` may point at a base that is not at its
    // start: 16 bytes into the original becomes 16 bytes into the copy. The pointer is null when
    // `Object`'s copy constructor asks for the handle alone.
    if (pointer) pointer = counterpart.memory + (static_cast<const char*>(pointer) - counterpart.original);
}

Node& Clone(const Node& original, const Placement& placement) {
    return Cloner::Run(original, placement);
}
