/*
 * Turns the entries of assets/sounds into checked Sound recipes. ReadSound starts from a copy of
 * the base, if one is named, appends the layers that ReadLayer makes, and then lets the entry's
 * own keys replace the copied values. The length comes last, because it depends on the finished
 * layers and the echo. A value out of range throws an AssetError that names its place, which
 * AssetLibrary logs.
 */
#include "engine/audio/Sound.h"

namespace {

constexpr float longestSeconds = 20;
constexpr float highestHz = 15000;
constexpr int mostStrikes = 500;
constexpr int mostVariants = 8;
/// An echo is over when it has fallen to this share.
constexpr float faintestEcho = 0.01f;

// The current value serves as the fallback, so an absent key keeps the default or what came from
// the base. T is deduced from the value alone, which lets callers give plain 0 as a bound for a
// float.
template <class T>
void ReadWithin(const AssetValue& entry, std::string_view key, T& value, std::type_identity_t<T> least,
                std::type_identity_t<T> most) {
    value = entry.Get(key, value);
    if (value < least || value > most) entry[key].Fail(fmt::format("expected {} to {}", least, most));
}

Glide ReadSweep(const AssetValue& entry, std::string_view key) {
    if (!entry.Has(key)) return {};
    // A single number fills both ends: 440 becomes 440 to 440, which Glide::At treats as constant.
    // The lower bound of 1 matters too, since a Glide that starts at 0 counts as absent.
    const Vec2 hz = entry[key].IsList() ? entry.Get<Vec2>(key) : Vec2(entry.Get<float>(key));
    if (std::min(hz.x, hz.y) < 1 || std::max(hz.x, hz.y) > highestHz) {
        entry[key].Fail(fmt::format("expected 1 to {} Hz", highestHz));
    }
    return {hz.x, hz.y};
}

void ReadEnvelope(const AssetValue& entry, SoundLayer& layer) {
    // Without any attack or decay a strike would click.
    constexpr float shortestRamp = 0.0005f;
    ReadWithin(entry, "attack", layer.attack, shortestRamp, longestSeconds);
    ReadWithin(entry, "hold", layer.hold, 0, longestSeconds);
    ReadWithin(entry, "decay", layer.decay, shortestRamp, longestSeconds);
    ReadWithin(entry, "curve", layer.curve, 1, 10);
    ReadWithin(entry, "glide", layer.glide, 0, longestSeconds);
    // Zero stands for unset. This must follow the reading of attack, hold and decay, whose sum it
    // takes: with the defaults, 0.002 + 0 + 0.1 = 0.102 s.
    if (layer.glide == 0) layer.glide = layer.StrikeSeconds();
}

void ReadStrikes(const AssetValue& entry, SoundLayer& layer) {
    ReadWithin(entry, "at", layer.at, 0, longestSeconds);
    ReadWithin(entry, "every", layer.every, 0, longestSeconds);
    ReadWithin(entry, "scatter", layer.scatter, 0, 1);
    ReadWithin(entry, "fade", layer.fade, 0, 10);

    const auto phrase = entry.Has("notes") ? entry.GetList<float>("notes") : layer.notes;
    if (phrase.empty()) entry["notes"].Fail("expected at least one note");
    int repeat = 1;
    ReadWithin(entry, "repeat", repeat, 1, mostStrikes);
    // The phrase is a copy, so the list can be cleared and refilled from it: [0, 7] with a repeat
    // of 3 gives six strikes, 0, 7, 0, 7, 0, 7.
    layer.notes.clear();
    for (int i = 0; i < repeat; ++i) layer.notes.insert(layer.notes.end(), phrase.begin(), phrase.end());
}

SoundLayer ReadLayer(const AssetValue& entry) {
    entry.AllowOnly({"wave",     "hz", "gain",    "attack",  "hold", "decay", "curve", "glide",  "lowpass", "highpass",
                     "bandpass", "q",  "vibrato", "tremolo", "at",   "every", "notes", "repeat", "scatter", "fade"});
    SoundLayer layer{.wave = entry.Get<SoundLayer::Wave>("wave"),
                     .hz = ReadSweep(entry, "hz"),
                     .lowpass = ReadSweep(entry, "lowpass"),
                     .highpass = ReadSweep(entry, "highpass"),
                     .bandpass = ReadSweep(entry, "bandpass"),
                     .vibrato = entry.Get("vibrato", Vec2()),
                     .tremolo = entry.Get("tremolo", Vec2())};
    // Equality catches both mistakes at once: noise with a frequency is true on both sides, and a
    // tone without one is false on both.
    if ((layer.wave == SoundLayer::Wave::Noise) == entry.Has("hz")) entry.Fail("tones need \"hz\", and noise has none");
    ReadWithin(entry, "gain", layer.gain, 0.001f, 10);
    ReadWithin(entry, "q", layer.q, 0.3f, 50);
    ReadEnvelope(entry, layer);
    ReadStrikes(entry, layer);
    return layer;
}

float RingingSeconds(const Sound& sound) {
    float seconds = 0;
    for (const SoundLayer& layer : sound.layers) {
        const float lastStrike = layer.at + layer.every * (static_cast<float>(layer.notes.size() - 1) + layer.scatter);
        seconds = std::max(seconds, lastStrike + layer.StrikeSeconds());
    }
    // Strikes are faint long before their end, so the echo needs only half of its time.
    if (sound.echo.y > 0) seconds += sound.echo.x * std::log(faintestEcho) / std::log(sound.echo.y) / 2;
    return seconds;
}

Sound ReadBase(const AssetValue& entry) {
    if (!entry.Has("base")) return {};
    const auto name = entry.Get<std::string>("base");
    // Has comes first so that an unknown base is reported at this entry and not also as a missing
    // asset. Find may parse the base in turn. If bases form a circle, it meets the entry still
    // empty and returns null, which ends in the same error.
    const Sound* base = Sounds().Has(name) ? Sounds().Find(name) : nullptr;
    if (!base) entry["base"].Fail("there is no such sound");
    return *base;
}

}  // namespace

Sound ReadSound(const std::string& name, const AssetValue& entry) {
    entry.AllowOnly({"base", "layers", "loudness", "pitch", "drive", "echo", "variants", "spread", "loop"});
    Sound sound = ReadBase(entry);
    sound.name = name;
    if (entry.Has("layers")) {
        for (const AssetValue& layer : entry["layers"].Items()) sound.layers.push_back(ReadLayer(layer));
    }
    if (sound.layers.empty()) entry.Fail("a sound needs at least one layer");

    ReadWithin(entry, "loudness", sound.loudness, -60, 0);
    ReadWithin(entry, "pitch", sound.pitch, 0.1f, 10);
    ReadWithin(entry, "drive", sound.drive, 0, 20);
    ReadWithin(entry, "variants", sound.variants, 1, mostVariants);
    ReadWithin(entry, "spread", sound.spread, 0, 0.5f);
    sound.echo = entry.Get("echo", sound.echo);
    if (sound.echo.x < 0 || sound.echo.y < 0 || sound.echo.y >= 1) entry["echo"].Fail("expected a delay and a share");

    // A recipe on a looping base stays a loop without naming "loop" itself, and then keeps the
    // base's seconds.
    sound.isLoop |= entry.Has("loop");
    if (sound.isLoop && sound.echo.y > 0) entry.Fail("a loop cannot have an echo");
    if (sound.isLoop) ReadWithin(entry, "loop", sound.seconds, 0.1f, longestSeconds);
    // The length copied from a base is replaced, since added layers or another echo can make the
    // sound ring longer.
    if (!sound.isLoop) sound.seconds = RingingSeconds(sound);
    if (sound.seconds > longestSeconds) entry.Fail(fmt::format("longer than {} s", longestSeconds));
    return sound;
}

// The first call reads the folder, but a recipe is parsed only when Find first asks for it.
// ReadBase relies on this: it calls Sounds again while parsing, which must not happen while the
// static is still being constructed.
const AssetLibrary<Sound>& Sounds() {
    static const AssetLibrary<Sound> library("sound", AssetPath("sounds"), ReadSound);
    return library;
}
