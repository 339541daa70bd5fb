/*
 * Hands out objects by template name, reusing the oldest idle one before making another. An idle
 * object is inactive, sits under the pool's root, and is recorded twice: in its name's queue, for
 * reuse, and in `idleIds`, for spotting a second return. The two records must change together.
 */
#include "game/core/services/PoolController.h"

#include "engine/scene/Restartable.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"

namespace {

// Depth first. An inactive child is skipped with all that is below it.
void RestartEffects(const Node& node) {
    for (Behaviour* behaviour : node.Behaviours()) {
        if (auto* effect = dynamic_cast<Restartable*>(behaviour)) effect->ClearAndRestart();
    }
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf()) RestartEffects(*child);
    }
}

bool IsUsable(Ref<Node> object) {
    return object && !object->IsDestroyPending();
}

}  // namespace

Node& PoolController::Get(std::string_view prefabName, Vec3 position, bool isVfx, bool shouldSetParent) {
    Node* object = TakeIdle(prefabName);
    if (object) {
        if (shouldSetParent) object->SetParent(RootManager::gameplayManager->world.Get());
        // The object is moved while still inactive, so that it does not appear for its new user at
        // the place where it was last left.
        object->SetPosition(position);
        object->SetActive(true);
    } else {
        object = &Create(prefabName, position, isVfx);
    }
    RestartEffects(*object);
    return *object;
}

void PoolController::JunkObject(std::string_view prefabName, Ref<Node> object) {
    if (!IsUsable(object) || std::ranges::binary_search(idleIds, object->Id())) return;
    // Inserting at the lower bound keeps the ids sorted, as the binary search above needs: 5
    // joining {3, 9} gives {3, 5, 9}.
    idleIds.insert(std::ranges::lower_bound(idleIds, object->Id()), object->Id());
    StopCall(JunkTag(*object));
    QueueOf(prefabName).Add(object);
    // A tween left running would go on changing the object while it is idle or with its next user.
    tween::Kill(object);
    object->SetParent(&Root());
    if (const auto reset = resetModel.find(prefabName); reset != resetModel.end()) {
        object->SetLocalScale(reset->second.scale);
    }
    object->SetActive(false);
}

void PoolController::ClearPool() {
    for (const auto& [name, queue] : availableObjects) {
        for (const Ref<Node>& object : queue) Destroy(object);
    }
    availableObjects.clear();
    idleIds.clear();
    // The reference is emptied first, so that the call to `Root` below makes a new parent instead
    // of returning the one being destroyed.
    Destroy(std::exchange(poolParentObject, nullptr));
    Root();
}

Node* PoolController::TakeIdle(std::string_view prefabName) {
    // A delayed destruction may have reached an object while it waited.
    for (Queue& queue = QueueOf(prefabName); !queue.empty();) {
        // The id is taken from the handle, not the node, which may no longer exist. An unusable
        // object thus leaves both records before the loop tries the next.
        const Ref<Node> oldest = queue.TakeOldest();
        std::erase(idleIds, oldest.Handle().id);
        if (IsUsable(oldest)) return oldest.Get();
    }
    return nullptr;
}

Node& PoolController::Create(std::string_view prefabName, Vec3 position, bool isVfx) {
    const GameplayManager& gameplay = *RootManager::gameplayManager;
    const Template& source = (isVfx ? gameplay.vfxs : gameplay.prefabs)[prefabName];
    Node& object = Instantiate(source, {gameplay.world.Get(), position, Quat()});
    // Only the first instance of a template sets the scale that returned objects get back; later
    // ones leave the entry as it is.
    resetModel.try_emplace(source.Name(), PoolResetData{object.LocalScale()});
    return object;
}

PoolController::Queue& PoolController::QueueOf(std::string_view prefabName) {
    const auto found = availableObjects.find(prefabName);
    return found != availableObjects.end() ? found->second : availableObjects[std::string(prefabName)];
}

Node& PoolController::Root() {
    if (!poolParentObject) {
        poolParentObject = CreateNode("TolmoPool");
        // The pool's first frame may still lie in the loading scene.
        Service<Scenes>().KeepAcrossScenes(*poolParentObject);
    }
    return *poolParentObject;
}
