#pragma once

/// The one special attack that a zombie may have beside its blows.
enum class ZombieAttackType { None, Rush, Jump, Ranged, Explode };
