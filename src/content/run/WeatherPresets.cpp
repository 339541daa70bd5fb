/*
 * Fills a `WeatherManager` with a light preset for each time of day and an effect template for
 * each weather but the clear one. Rows and effects are found by enum name, so a new enum value
 * needs its row or effect too.
 */
#include "content/run/WeatherPresets.h"

#include "engine/particles/ParticleEffect.h"
#include "game/run/WeatherManager.h"

void BuildWeatherManager(Node& root) {
    auto& manager = root.Add<WeatherManager>();
    manager.sunLight = root.Add<Sun>();

    const AssetFile table(AssetPath("tables/day-times.json"));
    for (const auto dayTime : EnumValues<WeatherManager::DayTimes>()) {
        const AssetValue row = table.Root()[EnumName(dayTime)];
        manager.dayPresets.push_back(
            {dayTime, row.Get<Color>("sun"), row.Get<float>("intensity"), row.Get<Color>("sky")});
    }
    for (const auto weather : EnumValues<WeatherManager::Weathers>()) {
        // Clear weather shows no particles and gets no preset.
        if (weather == WeatherManager::Weathers::Clear) continue;
        const std::string name = "Weather" + EnumName(weather);
        manager.weatherPresets.push_back(
            {weather, Template(name, [name](Node& node) { node.Add<ParticleEffect>(name); })});
    }
}
