/*
 * Lists a scenery in its roster from enabling to disabling.
 */
#include "engine/render/Scenery.h"

#include "engine/render/Roster.h"

void Scenery::OnEnable() {
    Roster<Scenery>::Join(*this);
}

void Scenery::OnDisable() {
    Roster<Scenery>::Leave(*this);
}
