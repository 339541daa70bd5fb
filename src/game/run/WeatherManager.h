#pragma once

#include <vector>

#include "engine/render/Sun.h"
#include "engine/scene/Template.h"

/// Sets the light and the weather of the island, with passing clouds and lightning. One of the managers.
class WeatherManager : public Behaviour {
public:
    enum class DayTimes { Standard, Morning, Afternoon, Evening, Night };
    enum class Weathers { Clear, Dusty, Foggy, FoggyRain, Rain, Storm, Snowy, Windy };

    struct DayTime {
        DayTimes dayTime;
        Color sunLight;
        float intensity;
        /// Stays when the sun dims, and so keeps a night readable.
        Color skyLight;
    };
    struct Weather {
        Weathers weather;
        Template weatherParticle;
    };

    std::vector<DayTime> dayPresets;
    std::vector<Weather> weatherPresets;
    Ref<Sun> sunLight;

    /// Replaces the last level's. Throws when a preset is missing.
    void SetLevelMood(const std::vector<Weathers>& weathersToActivate, DayTimes dayTime);
    void ResetToInitial();
    /// A higher intensity brings bursts that many times as often.
    void EnableLightningBehaviour(bool enable, int intensity);
    void EnableCloudBehavior(bool enable);

private:
    void OnCreate() override;

    void Activate(Weathers weather, Node& startPoint);
    void ShineWith(float intensity, Color color, float seconds);

    Routine CloudEffect();
    Routine StormyWeatherEffect();
    /// Returns the sun to the given light, which it had before the burst.
    Routine LightningFlashEffect(float intensity, Color color);

    float originalIntensity = Sun::standardIntensity;
    Color originalColor;
    bool cloudBehaviorEnabled = false;
    bool lightningBehaviorEnabled = false;
    int stormIntensity = 1;
};
