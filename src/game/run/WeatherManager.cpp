/*
 * Gives the island its sun and weather and keeps both moving with routines. SetLevelMood clears
 * the old mood, spawns weather particles under the player's spot, applies the day preset and then
 * starts clouds for morning and afternoon. Clouds and lightning are loops guarded by a flag each,
 * and both move the sun through ShineWith, where the latest call wins. The original intensity and
 * color are what the clouds return to.
 */
#include "game/run/WeatherManager.h"

#include "engine/math/Enum.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"

namespace {

/// Between two clouds, and between two bursts of lightning in plain rain.
constexpr float minDelay = 10;
constexpr float maxDelay = 30;

// An intensity of its own, not a factor on the preset's.
constexpr float cloudDimIntensity = 1;
constexpr float cloudEdgeSeconds = 1;

constexpr float flashDuration = 0.085f;
constexpr float maxIntensity = 2.5f;
constexpr int mostFlashes = 3;

/// 0 for weather without lightning.
int StormIntensityOf(WeatherManager::Weathers weather) {
    using enum WeatherManager::Weathers;
    return weather == Rain ? 1 : weather == FoggyRain ? 2 : weather == Storm ? 3 : 0;
}

template <class Preset, class Key>
const Preset& PresetFor(const std::vector<Preset>& presets, Key Preset::* field, Key key) {
    // Searches by the given member, so one function serves both the day and the weather presets;
    // the first match counts.
    const auto found = std::ranges::find(presets, key, field);
    if (found == presets.end()) throw std::out_of_range("there is no preset for " + EnumName(key));
    return *found;
}

}  // namespace

void WeatherManager::OnCreate() {
    RootManager::weatherManager = this;
}

void WeatherManager::SetLevelMood(const std::vector<Weathers>& weathersToActivate, DayTimes dayTime) {
    const Ref<Node> startPoint = Gameplay().levelSettings ? Gameplay().levelSettings->playerSpot : nullptr;
    if (!startPoint) return Log::Info("weather set edilemedi player spawn point yok!!bir11");
    RootManager::audioManager->StopMusic();
    // Stops the old loops and clears their flags before anything is activated. With a flag still
    // set, the enabling calls below would see no change and start no loop.
    ResetToInitial();
    for (Node* oldWeather : startPoint->Children()) Destroy(oldWeather);
    for (Weathers weather : weathersToActivate) Activate(weather, *startPoint);

    const DayTime& preset = PresetFor(dayPresets, &DayTime::dayTime, dayTime);
    sunLight->color = originalColor = preset.sunLight;
    sunLight->intensity = originalIntensity = preset.intensity;
    sunLight->ambient = preset.skyLight;
    // Comes after the preset, because the cloud loop dims the sun at once with the original color.
    // Lightning may be started earlier, as its loop waits for seconds before it reads the sun.
    EnableCloudBehavior(dayTime == DayTimes::Morning || dayTime == DayTimes::Afternoon);
}

void WeatherManager::Activate(Weathers weather, Node& startPoint) {
    if (weather == Weathers::Clear) return;
    // Being a child of the spot, the particles are found and destroyed when the next mood is set.
    Instantiate(PresetFor(weatherPresets, &Weather::weather, weather).weatherParticle, {.parent = &startPoint});
    if (const int intensity = StormIntensityOf(weather)) EnableLightningBehaviour(true, intensity);
}

void WeatherManager::ResetToInitial() {
    StopAllRoutines();
    // Stopping the routines does not end a running tween, which could go on changing the light
    // after the reset.
    tween::Kill(sunLight);
    cloudBehaviorEnabled = lightningBehaviorEnabled = false;
    sunLight->intensity = originalIntensity = Sun::standardIntensity;
    sunLight->color = sunLight->ambient = originalColor = colors::white;
}

void WeatherManager::EnableLightningBehaviour(bool enable, int intensity) {
    // Without a change of state nothing happens, not even to the intensity: of two stormy weathers
    // in one list, the first sets it.
    if (std::exchange(lightningBehaviorEnabled, enable) == enable) return;
    stormIntensity = intensity;
    if (enable) Start(StormyWeatherEffect());
}

void WeatherManager::EnableCloudBehavior(bool enable) {
    if (std::exchange(cloudBehaviorEnabled, enable) != enable && enable) Start(CloudEffect());
}

void WeatherManager::ShineWith(float intensity, Color color, float seconds) {
    Sun& sun = *sunLight;
    // Ends a change still under way, so that two tweens don't pull the sun to different values.
    // Both new ones begin at its present light.
    tween::Kill(sun);
    tween::Value(sun, sun.intensity, intensity, seconds, [&sun](float value) {
        sun.intensity = value;
    }).Eased(Ease::InOutSine);
    tween::Value(sun, sun.color, color, seconds, [&sun](Color value) { sun.color = value; });
}

Routine WeatherManager::CloudEffect() {
    // The flag is read only between rounds, so a disabled loop still finishes its dimming, return
    // and wait.
    while (cloudBehaviorEnabled) {
        ShineWith(cloudDimIntensity, originalColor, cloudEdgeSeconds);
        co_await Seconds(CosmeticRng().Range(2.0f, 4.0f));
        ShineWith(originalIntensity, originalColor, cloudEdgeSeconds);
        co_await Seconds(CosmeticRng().Range(minDelay, maxDelay));
    }
}

Routine WeatherManager::StormyWeatherEffect() {
    while (lightningBehaviorEnabled) {
        // Storm has intensity 3, which shortens the wait of 10 to 30 s to between about 3.3 and 10
        // s. The intensity must not be 0.
        co_await Seconds(CosmeticRng().Range(minDelay, maxDelay) / static_cast<float>(stormIntensity));
        RootManager::audioManager->PlayGunShotSound("LightningWeather");
        // Taken once for the burst: a flash that starts while the one before still glares would keep its glare.
        const float intensity = sunLight->intensity;
        const Color color = sunLight->color;
        for (int flashes = CosmeticRng().Range(1, mostFlashes); flashes > 0; --flashes) {
            Start(LightningFlashEffect(intensity, color));
            // Even the shortest gap, 0.05 s, is longer than a flash's rise of 0.0425 s, so the
            // earlier flash is normally fading already when the next one takes over the sun.
            co_await Seconds(CosmeticRng().Range(0.05f, 0.2f));
        }
    }
}

Routine WeatherManager::LightningFlashEffect(float intensity, Color color) {
    ShineWith(maxIntensity, colors::white, flashDuration / 2);
    // Waits out the rise, since the second ShineWith cancels the first.
    co_await Seconds(flashDuration / 2);
    ShineWith(intensity, color, flashDuration / 2);
}
