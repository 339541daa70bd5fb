#pragma once

#include "engine/scene/Behaviour.h"

/// Sets the light and the weather of the island. One of the managers.
///
/// TODO: the light and the weather.
class WeatherManager : public Behaviour {
private:
    void OnCreate() override;
};
