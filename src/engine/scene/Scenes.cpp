/*
 * Holds the scene templates and carries out a change of scene in the engine's `SceneChange` phase.
 * `Load` only notes the index, so the running scene is not torn down under its caller; a later
 * call replaces an earlier one.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Engine.h"

Scenes::Scenes() {
    Engine::Current().On(Phase::SceneChange, [this] { ActivatePending(); });
}

int Scenes::Add(Template scene) {
    scenes.push_back(std::move(scene));
    return static_cast<int>(scenes.size()) - 1;
}

void Scenes::Load(int index) {
    if (index < 0 || index >= std::ssize(scenes)) throw std::out_of_range(fmt::format("there is no scene {}", index));
    pendingIndex = index;
    isHeld = false;
}

void Scenes::LoadHeld(int index) {
    Load(index);
    isHeld = true;
}

void Scenes::KeepAcrossScenes(Node& root) {
    root.SetParent(nullptr);
    // Destroyed roots compare equal to null, so this drops them.
    std::erase(keptRoots, nullptr);
    keptRoots.emplace_back(root);
}

void Scenes::ActivatePending() {
    if (!pendingIndex || isHeld) return;
    // Cleared before anything is destroyed or built, so a load requested by a hook on the way
    // stays pending.
    activeIndex = *std::exchange(pendingIndex, std::nullopt);

    const auto& roots = Engine::Current().Top().Children();
    // A copy, because destroying roots changes the list.
    for (const Ref<Node>& root : std::vector<Ref<Node>>(roots.begin(), roots.end())) {
        if (std::ranges::find(keptRoots, root) == keptRoots.end()) DestroyNow(root);
    }
    Instantiate(scenes[activeIndex]);
}
