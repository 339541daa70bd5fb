/*
 * Builds a checked effect from an asset entry. Read takes a starting point from ReadBase, which
 * may copy another effect of the same library, settles the effect-wide fields and then sends
 * inherited and newly read emitters alike through Include. Include derives the effect's times from
 * each emitter, so duration and loops must be final before the first one goes in. Values that make
 * no sense end in Fail on the entry or key at fault.
 */
#include "engine/particles/Effect.h"

namespace {

constexpr float defaultOutlineWidth = 0.07f;

/// A number, or [low, high].
Emitter::Range ReadRange(const AssetValue& entry, std::string_view key, float fallback = 0) {
    if (!entry.Has(key)) return {fallback, fallback};
    // A lone number fills both ends, so 2 becomes [2, 2] and leaves nothing to chance.
    const Vec2 ends = entry[key].IsList() ? entry.Get<Vec2>(key) : Vec2(entry.Get<float>(key));
    if (ends.x > ends.y) entry[key].Fail("the lower end comes first");
    return {ends.x, ends.y};
}

/// One value, or a list of them.
template <class T>
std::vector<T> ReadSeries(const AssetValue& entry, std::string_view key, T fallback) {
    // A missing key also goes this way and yields the fallback as a series of one. The result must
    // never be empty, because Along in Particle.cpp indexes it without asking.
    if (!entry.Has(key) || !entry[key].IsList()) return {entry.Get<T>(key, fallback)};
    std::vector<T> series = entry.GetList<T>(key);
    if (series.empty()) entry[key].Fail("expected at least one value");
    return series;
}

void ReadTiming(const AssetValue& entry, Emitter& emitter) {
    emitter.delay = entry.Get("delay", 0.0f);
    emitter.burst = entry.Get("burst", 0);
    emitter.rate = entry.Get("rate", 0.0f);
    emitter.life = ReadRange(entry, "life");
    // Particle::Draw divides by the life. A missing one reads as [0, 0] and is refused here too.
    if (emitter.life.low <= 0) entry.Fail("expected a life above 0");
    if (emitter.burst <= 0 && emitter.rate <= 0) entry.Fail("expected a burst or a rate");
    if (emitter.delay < 0) entry["delay"].Fail("must not be negative");
}

void ReadMotion(const AssetValue& entry, Emitter& emitter) {
    emitter.shape = entry.Get("shape", Emitter::Shape::Ball);
    emitter.radius = ReadRange(entry, "radius");
    if (emitter.shape == Emitter::Shape::Box) emitter.box = entry.Get<Vec3>("box");
    emitter.offset = entry.Get("offset", Vec3(0));
    emitter.space = entry.Get("space", Emitter::Space::Local);
    // Left unset, it makes Particle::Born send each particle outward from the shape instead.
    if (entry.Has("direction")) emitter.direction = Normalized(entry.Get<Vec3>("direction"));
    emitter.spread = entry.Get("spread", 0.0f);
    emitter.speed = ReadRange(entry, "speed");
    emitter.lift = ReadRange(entry, "lift");
    emitter.gravity = entry.Get("gravity", 0.0f);
    emitter.drag = entry.Get("drag", 0.0f);
}

void ReadLooks(const AssetValue& entry, Emitter& emitter) {
    const auto sprite = entry.Get<std::string>("sprite", "");
    if (!sprite.empty() && !Sprite::Exists(sprite)) entry["sprite"].Fail("there is no sprite \"" + sprite + "\"");
    emitter.sprite = Sprite(sprite);
    emitter.facing = entry.Get("facing", Emitter::Facing::Camera);
    emitter.size = ReadRange(entry, "size", 1);
    emitter.stretch = entry.Get("stretch", 1.0f);
    emitter.angle = ReadRange(entry, "angle");
    emitter.spin = ReadRange(entry, "spin");
    emitter.palette = ReadSeries(entry, "palette", colors::white);
    emitter.colors = ReadSeries(entry, "color", colors::white);
    emitter.grow = ReadSeries(entry, "grow", 1.0f);
    emitter.fade = ReadSeries(entry, "fade", 1.0f);
    emitter.additive = entry.Get("additive", 0.0f);
    emitter.outline = entry.Get("outline", colors::clear);
    emitter.outlineWidth = entry.Get("outlineWidth", defaultOutlineWidth);
}

Emitter ReadEmitter(const AssetValue& entry) {
    // A new field needs its key in this list as well as in one of the three readers.
    entry.AllowOnly({"delay",   "burst",  "rate",      "life",   "shape",    "radius",  "box",
                     "offset",  "space",  "direction", "spread", "speed",    "lift",    "gravity",
                     "drag",    "sprite", "facing",    "size",   "stretch",  "angle",   "spin",
                     "palette", "color",  "grow",      "fade",   "additive", "outline", "outlineWidth"});
    Emitter emitter;
    ReadTiming(entry, emitter);
    ReadMotion(entry, emitter);
    ReadLooks(entry, emitter);
    return emitter;
}

// Adds an emitter and stretches the effect's derived times to cover it. With delay 0.5, rate 10,
// duration 2 and a life of up to 1.5, the last birth comes at 2.5 and the total is 4. With a burst
// alone they are 0.5 and 2.
void Include(Effect& effect, const Emitter& emitter) {
    const float lastBirth = effect.loops ? infinity : emitter.delay + (emitter.rate > 0 ? effect.duration : 0);
    effect.emissionSeconds = std::max(effect.emissionSeconds, lastBirth);
    effect.totalSeconds = std::max(effect.totalSeconds, lastBirth + emitter.life.high);
    effect.longestLife = std::max(effect.longestLife, emitter.life.high);
    // Births after the start may find the node elsewhere, so ParticleEffect has to follow its path
    // frame by frame. A single burst at time 0 has no path to follow.
    effect.leavesWake |= emitter.space == Emitter::Space::World && lastBirth > 0;
    effect.emitters.push_back(emitter);
}

// Speeds and gravity are distances over time, so they scale along with the sizes. Life, rate, drag
// and angles keep their values, and the copy keeps its timing.
void Rescale(Emitter& emitter, float factor) {
    for (Emitter::Range* range : {&emitter.radius, &emitter.speed, &emitter.lift, &emitter.size}) {
        *range = {range->low * factor, range->high * factor};
    }
    emitter.box *= factor;
    emitter.offset *= factor;
    emitter.gravity *= factor;
}

/// Turns every hue about the color wheel, and keeps grays gray.
void Recolor(Emitter& emitter, float degrees, float saturation) {
    const auto change = [&](Color& color) {
        const Vec3 hsv = color.ToHsv();
        // Hue counts in whole turns, so 90 degrees add 0.25. Saturation is multiplied, which
        // leaves a gray's 0 at 0, and is capped at 1. Alpha has no place in HSV and is carried
        // over by hand.
        color = Color::FromHsv({hsv.x + degrees / 360, Clamp01(hsv.y * saturation), hsv.z}).WithAlpha(color.a);
    };
    std::ranges::for_each(emitter.palette, change);
    std::ranges::for_each(emitter.colors, change);
    change(emitter.outline);
}

/// An empty effect, or a changed copy of the one that the entry is like.
Effect ReadBase(const AssetValue& entry) {
    if (!entry.Has("like")) return {.duration = 1};
    const Effect* original = Effect::Library().Find(entry.Get<std::string>("like"));
    if (!original) entry["like"].Fail("that effect cannot be used");
    Effect copy = *original;
    // Only inherited emitters are changed: those the entry lists itself are added later in Read,
    // as written.
    for (Emitter& emitter : copy.emitters) {
        Rescale(emitter, entry.Get("scale", 1.0f));
        Recolor(emitter, entry.Get("hue", 0.0f), entry.Get("saturation", 1.0f));
    }
    return copy;
}

}  // namespace

const AssetLibrary<Effect>& Effect::Library() {
    static const AssetLibrary<Effect> library("effect", AssetPath("effects"),
                                              [](const std::string&, const AssetValue& entry) { return Read(entry); });
    return library;
}

Effect Effect::Read(const AssetValue& entry) {
    entry.AllowOnly({"emitters", "duration", "loop", "interface", "nearer", "like", "scale", "hue", "saturation"});
    const Effect base = ReadBase(entry);
    // Only authored fields fall back to the base. The derived times start from zero and are
    // rebuilt by Include, since a new duration or loop changes them: a rate with a life of 1 ends
    // at 2 for duration 1, but at 4 for duration 3.
    Effect effect{.duration = entry.Get("duration", base.duration),
                  .loops = entry.Get("loop", base.loops),
                  .isForInterface = entry.Get("interface", base.isForInterface),
                  .nearer = entry.Get("nearer", base.nearer)};
    // It is also the period between bursts, by which ParticleEffect divides.
    if (effect.duration <= 0) entry["duration"].Fail("expected more than 0");
    // Inherited emitters go in first, so the entry's own are drawn over them.
    for (const Emitter& emitter : base.emitters) Include(effect, emitter);
    if (entry.Has("like") && !entry.Has("emitters")) return effect;
    for (const AssetValue& emitter : entry["emitters"].Items()) Include(effect, ReadEmitter(emitter));
    return effect;
}
