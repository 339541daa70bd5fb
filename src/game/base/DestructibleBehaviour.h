#pragma once

#include "engine/scene/Node.h"

class Enemy;

/// A structure of the base that enemies can knock down.
class DestructibleBehaviour : public Behaviour {
public:
    float hp = 0;
    /// The enemy that has claimed it. Others prefer a structure that nobody has.
    Ref<Enemy> takenEnemy;

    /// True when that brought it down.
    virtual bool GetHit(float damage);
    virtual void Destruct();

protected:
    virtual void Awoke() {}
    virtual void Started() {}
    virtual void Updated() {}

private:
    void OnCreate() override { Awoke(); }
    void OnFirstFrame() override { Started(); }
    void OnFrame() override { Updated(); }
};
