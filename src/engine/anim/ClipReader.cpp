/*
 * Turns one entry of a clip file into a clip, and reports bad input at the value that caused it. A
 * blend only refers to earlier clips. Any other clip takes its own tracks first, then mirrored
 * ones, then those of its base; each step fills only the curves still missing, so the order
 * decides which one wins.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Clip.h"

namespace {

float CheckedTime(float time, const Clip& clip, const AssetValue& where) {
    if (time < 0 || time > clip.length) where.Fail(fmt::format("lies outside the clip's {} seconds", clip.length));
    return time;
}

/// An object of seconds and values.
std::vector<KeyCurve::Key> ReadTimedKeys(const AssetValue& value, const Clip& clip) {
    std::vector<KeyCurve::Key> keys;
    for (const auto& [text, item] : value.Members()) {
        // Parsing without exceptions gives a discarded value for bad text, which then fails the
        // number check.
        const Json number = Json::parse(text, nullptr, false);
        if (!number.is_number()) item.Fail("a key's name must be its time in seconds");
        const float time = CheckedTime(number.get<float>(), clip, item);
        // Equal times fail too, so no two keys share a moment.
        if (!keys.empty() && time <= keys.back().time) item.Fail("keys must be in rising time");
        keys.push_back({time, item.As<Vec3>()});
    }
    return keys;
}

/// One constant value, or a list of values that are spread evenly over the clip.
std::vector<KeyCurve::Key> ReadEvenKeys(const AssetValue& value, const Clip& clip) {
    const std::vector<AssetValue> items = value.Items();
    if (!items.empty() && items[0].IsNumber()) return {{0, value.As<Vec3>()}};
    // A loop needs one more step, to lead from the last value back to the first. Four values over
    // 1.2 seconds lie at 0, 0.3, 0.6 and 0.9 in a loop, but at 0, 0.4, 0.8 and 1.2 otherwise. The
    // minimum of 1 keeps a single value from dividing by zero.
    const float steps = std::max<float>(1, items.size() - (clip.loops ? 0.0f : 1.0f));
    std::vector<KeyCurve::Key> keys;
    keys.reserve(items.size());
    for (const AssetValue& item : items) keys.push_back({clip.length * keys.size() / steps, item.As<Vec3>()});
    return keys;
}

KeyCurve ReadCurve(const AssetValue& value, const Clip& clip) {
    std::vector<KeyCurve::Key> keys = value.IsObject() ? ReadTimedKeys(value, clip) : ReadEvenKeys(value, clip);
    if (keys.empty()) value.Fail("needs a key");
    return {std::move(keys), clip.loops ? clip.length : 0};
}

// The reference holds only until another track is added, which may move the list.
Clip::Track& TrackFor(Clip& clip, const std::string& joint) {
    const auto found = std::ranges::find(clip.tracks, joint, &Clip::Track::joint);
    return found != clip.tracks.end() ? *found : clip.tracks.emplace_back(Clip::Track{.joint = joint});
}

void ReadTracks(const AssetValue& tracks, Clip& clip) {
    for (const auto& [name, value] : tracks.Members()) {
        // Split at the last dot, so a joint's name may itself contain dots.
        const std::size_t dot = name.rfind('.');
        const std::string channel = dot == std::string::npos ? "" : name.substr(dot + 1);
        Clip::Track& track = TrackFor(clip, name.substr(0, dot));
        // Scale also stands in for unknown channels, which the next line turns away.
        auto* curve = channel == "move" ? &track.move : channel == "turn" ? &track.turn : &track.scale;
        if (curve == &track.scale && channel != "scale") value.Fail("expected JOINT.move, JOINT.turn or JOINT.scale");
        *curve = ReadCurve(value, clip);
    }
}

/// "legR" gives "legL", and "legR2" gives "legL2".
std::optional<std::string> LeftTwinOf(std::string joint) {
    const std::size_t side = joint.find_last_not_of("0123456789");
    if (side == std::string::npos || joint[side] != 'R') return std::nullopt;
    joint[side] = 'L';
    return joint;
}

/// Gives the left side each curve of the right that it has none of its own for.
void MirrorTracks(Clip& clip, float delay) {
    // Loops over a copy because adding a left track may move the list.
    for (const Clip::Track& right : std::vector(clip.tracks)) {
        const auto twin = LeftTwinOf(right.joint);
        if (!twin) continue;
        Clip::Track& left = TrackFor(clip, *twin);
        // Mirrored across x: a move flips its x, while a turn keeps x and flips the other two, so
        // {30, 10, 5} becomes {30, -10, -5}.
        if (right.move && !left.move) left.move = right.move->Changed({-1, 1, 1}, delay);
        if (right.turn && !left.turn) left.turn = right.turn->Changed({1, -1, -1}, delay);
        if (right.scale && !left.scale) left.scale = right.scale->Changed({1, 1, 1}, delay);
    }
}

void InheritTracks(Clip& clip, const Clip& base) {
    for (const Clip::Track& inherited : base.tracks) {
        Clip::Track& own = TrackFor(clip, inherited.joint);
        if (!own.move) own.move = inherited.move;
        if (!own.turn) own.turn = inherited.turn;
        if (!own.scale) own.scale = inherited.scale;
    }
}

void ReadEvents(const AssetValue& events, Clip& clip) {
    // Events of its own replace the inherited ones; they are not added to them.
    clip.events.clear();
    for (const AssetValue& event : events.Items()) {
        const std::vector<AssetValue> pair = event.Items();
        if (pair.size() != 2) event.Fail("expected a time and a name");
        clip.events.push_back({CheckedTime(pair[0].As<float>(), clip, event), pair[1].As<std::string>()});
        if (!std::ranges::is_sorted(clip.events, {}, &Clip::Marker::time))
            event.Fail("events must be in order of time");
    }
}

Clip ReadBlend(const std::string& name, const AssetValue& entry, const EarlierClip& earlier) {
    entry.AllowOnly({"blend", "by"});
    Clip clip{.name = name};
    const auto parameters = entry.GetList<std::string>("by");
    if (parameters.size() != 2) entry["by"].Fail("expected the names of two floats");
    std::ranges::copy(parameters, clip.blendParameters.begin());
    for (const auto& [part, value] : entry["blend"].Members()) {
        const auto position = value.As<Vec2>();
        // Two clips at one point would leave no distance to weigh them by.
        if (std::ranges::count(clip.blend, position, &Clip::BlendPoint::position)) value.Fail("this point is taken");
        // The blend keeps the earlier clip's address, so that clip must stay in place for as long
        // as the blend is used.
        clip.blend.push_back({&earlier(part, value), position});
    }
    // The upper limit is the size of the fixed array of weights used in sampling.
    if (clip.blend.empty() || clip.blend.size() > Clip::maxBlendPoints) {
        entry["blend"].Fail(fmt::format("needs from 1 to {} clips", Clip::maxBlendPoints));
    }
    // The first clip listed sets length and looping for the whole blend.
    clip.length = clip.blend[0].clip->length;
    clip.loops = clip.blend[0].clip->loops;
    return clip;
}

}  // namespace

Clip ReadClip(const std::string& name, const AssetValue& entry, const EarlierClip& earlier) {
    if (entry.Has("blend")) return ReadBlend(name, entry, earlier);
    entry.AllowOnly({"base", "length", "loop", "mirror", "tracks", "events"});
    // Without a base, the defaults of an empty clip apply: 1 second, no loop.
    const Clip base = entry.Has("base") ? earlier(entry.Get<std::string>("base"), entry["base"]) : Clip();
    Clip clip{.name = name, .length = entry.Get("length", base.length), .loops = entry.Get("loop", base.loops)};
    if (clip.length <= 0) entry["length"].Fail("must be above 0");

    if (entry.Has("tracks")) ReadTracks(entry["tracks"], clip);
    // The delay is written as a share of the length: 0.5 in a 1.2 second clip sets the left side
    // 0.6 seconds apart. Mirroring comes before inheriting, so a new right side also replaces the
    // base's left.
    if (entry.Has("mirror")) MirrorTracks(clip, entry.Get<float>("mirror") * clip.length);
    InheritTracks(clip, base);
    // Event times are in seconds, so they carry over only to a clip of the same length.
    if (clip.length == base.length) clip.events = base.events;
    if (entry.Has("events")) ReadEvents(entry["events"], clip);
    return clip;
}
