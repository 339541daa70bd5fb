#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

/// Sets the light and the weather of the island. One of the managers.
///
/// TODO: the light and the weather.
class WeatherManager : public Behaviour {
public:
    enum class DayTimes { Standard, Morning, Afternoon, Evening, Night };
    enum class Weathers { Clear, Dusty, Foggy, FoggyRain, Rain, Storm, Snowy, Windy };

    void SetLevelMood(const std::vector<Weathers>& /*weathersToActivate*/, DayTimes /*dayTime*/) {}

private:
    void OnCreate() override;
};
