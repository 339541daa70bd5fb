/*
 * Creates and destroys records where SolverBody is a complete type, as its unique_ptr requires.
 */
#include "engine/physics/ColliderRecord.h"

#include "engine/physics/SolverBody.h"

ColliderRecord::ColliderRecord(Collider& collider) : collider(collider) {}

ColliderRecord::~ColliderRecord() = default;
