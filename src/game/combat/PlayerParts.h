#pragma once

// For code that works with the whole of the player.
#include "engine/physics/RigidBody.h"
#include "game/combat/AimController.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/CharInputController.h"
#include "game/combat/CharInteractor.h"
#include "game/combat/CharMovement.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/widgets/AmmoDisplayController.h"
#include "game/combat/widgets/RangeArea.h"
#include "game/run/loot/CoinMagnetController.h"
