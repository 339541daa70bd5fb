#pragma once

/// The ultimate abilities. Saved by value: never reorder.
enum class PlayerUltiType {
    None,
    DivineJudgment,
    CallOfElves,
    RocketBarrage,
    MeteorStrike,
    MagicMissiles,
    PlasmaBarrier,
    StormBeacon,
    HealingSeal,
    TimeBarrier,
    UfoCall,
    HammerStrike,
    IonStrike,
    LaserCannon,
    PulseGrenade,
    SpiritBomb,
    StarRays,
    StormCall,
    Berserker,
};
