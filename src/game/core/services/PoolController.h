#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/core/services/CallTag.h"

/// Reuses bullets, effects and pickups, by the name of their template. It lives on the `GameplayManager`'s node and
/// owns the idle objects; one that is handed out belongs to its user, or goes away with the world.
class PoolController : public Behaviour {
public:
    /// The tag under which to schedule an object's return, or anything else that its user's delayed calls do to it.
    /// `JunkObject` cancels it, so that no such call reaches the object's next user.
    static CallTag JunkTag(const Node& object) { return {object, "junk"}; }

    /// An active object from the template of that name in the `GameplayManager`'s `vfxs` or `prefabs`; throws when
    /// there is none. A reused one keeps its rotation and fields, and without `shouldSetParent` stays under the pool's
    /// root.
    Node& Get(std::string_view prefabName, Vec3 position, bool isVfx = false, bool shouldSetParent = true);
    /// Takes an object back. Does nothing for one that is already idle or gone.
    void JunkObject(std::string_view prefabName, Ref<Node> object);
    /// Destroys the idle objects.
    void ClearPool();

private:
    struct PoolResetData {
        Vec3 scale;
    };
    /// Idle objects, oldest first. Unlike a deque it keeps its memory as objects come and go, so that a warm pool
    /// allocates nothing.
    class Queue {
    public:
        bool empty() const { return taken == objects.size(); }
        auto begin() const { return objects.begin() + static_cast<std::ptrdiff_t>(taken); }
        auto end() const { return objects.end(); }
        Ref<Node> TakeOldest() { return objects[taken++]; }
        void Add(Ref<Node> object) {
            // Moving the rest forward costs no more than the adds that have been made since the last time.
            if (taken * 2 >= objects.size()) {
                objects.erase(objects.begin(), begin());
                taken = 0;
            }
            objects.push_back(object);
        }

    private:
        std::vector<Ref<Node>> objects;
        /// The objects before this one have been handed out.
        std::size_t taken = 0;
    };

    void OnFirstFrame() override { ClearPool(); }

    Node* TakeIdle(std::string_view prefabName);
    Node& Create(std::string_view prefabName, Vec3 position, bool isVfx);
    Queue& QueueOf(std::string_view prefabName);
    Node& Root();

    std::map<std::string, Queue, std::less<>> availableObjects;
    std::map<std::string, PoolResetData, std::less<>> resetModel;
    /// Of all objects in the queues, sorted.
    std::vector<int> idleIds;
    Ref<Node> poolParentObject;
};
