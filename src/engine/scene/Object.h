#pragma once

#include <cstdint>
#include <vector>

/// Names one object for ever: the slot is reused, the id never is.
struct ObjectHandle {
    std::uint32_t slot = 0;
    int id = -1;

    bool IsAlive() const { return slot < liveIds.size() && liveIds[slot] == id; }
    bool operator==(const ObjectHandle&) const = default;

private:
    friend class Object;
    static inline std::vector<int> liveIds;
};

/// Whatever a `Ref` can point at: nodes, behaviours, and anything else whose end others must be able to notice.
class Object {
public:
    Object();
    /// A copy is a new object with an id of its own.
    Object(const Object& original);
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Retire(); }

    /// Positive, unique for the process and never reused.
    int Id() const { return handle.id; }
    ObjectHandle Handle() const { return handle; }
    /// False once destroyed. Only code that is still running inside a destroyed object can see that.
    bool IsAlive() const { return handle.IsAlive(); }

protected:
    /// Makes every reference test false, before the memory goes.
    void Retire();

private:
    friend class Cloner;
    static ObjectHandle Reserve();

    ObjectHandle handle;
};

namespace detail {

/// While a tree is being cloned, turns a reference into the original tree into its counterpart in the copy.
inline bool isCloning = false;
void RedirectToClone(ObjectHandle& handle, void*& pointer);

}  // namespace detail
