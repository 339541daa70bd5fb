#include "game/core/TolmoExtensions.h"

#include "engine/math/Format.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/RootManager.h"
#include "game/core/services/AnimationManager.h"

namespace TolmoExtensions {

namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

/// How much of a model the flash covers at first. A tint alone could not brighten it.
constexpr float flashCover = 0.75f;
constexpr float longestFlashSeconds = 0.1f;

}  // namespace

void CallAfter(Ref<Object> owner, std::function<void()> action, float duration, CallOptions options) {
    RootManager::animManager->CallAfterByExtension(std::move(action), duration, options.tag,
                                                   options.isTimeScaleDependent,
                                                   options.isOwnerDependent ? owner : nullptr);
}

void StopCall(CallTag tag) {
    // When the game closes, the scheduler may be gone before the last objects have tidied up.
    if (RootManager::animManager) RootManager::animManager->StopCallByExtension(tag);
}

bool IsCallActive(CallTag tag) {
    return RootManager::animManager && RootManager::animManager->IsCallActiveByExtension(tag);
}

std::string FormatTimeAsTimer(int seconds) {
    return fmt::format("{:02}:{:02}", seconds % hour / minute, seconds % minute);
}

std::string FormatTime(int seconds) {
    if (seconds >= day) return fmt::format("{}d {}h", seconds / day, seconds % day / hour);
    if (seconds >= hour) return fmt::format("{}h {}m", seconds / hour, seconds % hour / minute);
    if (seconds >= minute) return fmt::format("{}m {}s", seconds / minute, seconds % minute);
    return fmt::format("{}s", seconds % minute);
}

std::string ThousandSeparations(int number) {
    return FormatGrouped(number, '.');
}

float ToNearestMultiple(float f, int multiple, ROUNDING roundTowards) {
    const auto step = static_cast<float>(multiple);
    if (roundTowards == ROUNDING::UP) return std::ceil(f / step) * step;
    if (roundTowards == ROUNDING::DOWN) return std::floor(f / step) * step;
    return std::nearbyint(f / step) * step;
}

int RoundToNearest(float valueToRound, int nearestValue) {
    return ToInt(static_cast<double>(nearestValue) * RoundToInt(valueToRound / static_cast<float>(nearestValue)));
}

float EaseInSine(float t) {
    return Clamp01(1 - std::cos(t * pi / 2));
}

Color Brightness(Color color, float magnitude) {
    return Color::FromHsv(color.ToHsv() * Vec3(1, 1, magnitude));
}

void AnimateSkinColorFrom(std::span<const Ref<ModelRenderer>> renderers, Color colorTo, Color colorFrom,
                          float duration) {
    for (const Ref<ModelRenderer>& renderer : renderers) {
        // The tint eases like any tween; the flash's fade is timed from the linear progress.
        const auto show = [=](float progress) {
            renderer->material.tint = Lerp(colorFrom, colorTo, Eased(defaultEase, progress));
            // It fades slowly at first, or it would be gone before the eye has it.
            const float spent = Clamp01(progress * std::max(1.0f, duration / longestFlashSeconds));
            renderer->material.flash = colorFrom.WithAlpha(flashCover * (1 - spent * spent));
        };
        tween::Value(renderer, 0.0f, 1.0f, duration, show).From(0).Eased(Ease::Linear);
    }
}

}  // namespace TolmoExtensions
