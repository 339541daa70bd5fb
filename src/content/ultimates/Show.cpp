/*
 * Reads the entries of the shows folder into Show values, each with its list of cues.
 * Show::Library reads through ReadShow, which calls ReadCue for every cue; both refuse keys they
 * do not know.
 */
#include "content/ultimates/Show.h"

namespace {

Cue ReadCue(const AssetValue& entry) {
    entry.AllowOnly({"time", "count", "every", "at", "scatter", "model", "scale", "opacity", "glow", "from", "flight",
                     "trail", "stay", "effect", "effectScale", "sound", "shake"});
    Cue cue;
    // The field's present value is the fallback, so the defaults stand only in Cue: an entry
    // without "count" keeps 1.
    const auto read = [&entry](std::string_view key, auto& field) { field = entry.Get(key, field); };
    read("time", cue.time);
    read("count", cue.count);
    read("every", cue.every);
    read("at", cue.at);
    read("scatter", cue.scatter);
    read("model", cue.model);
    read("scale", cue.scale);
    read("opacity", cue.opacity);
    // Read apart because an absent glow means none, not a default colour.
    if (entry.Has("glow")) cue.glow = entry.Get<Color>("glow");
    read("from", cue.from);
    read("flight", cue.flight);
    read("trail", cue.trail);
    read("stay", cue.stay);
    read("effect", cue.effect);
    read("effectScale", cue.effectScale);
    read("sound", cue.sound);
    read("shake", cue.shake);
    // With time 0.5 and flight 0.8 it would leave at -0.3.
    if (cue.flight > cue.time) entry["flight"].Fail("it would have to set out before the show begins");
    return cue;
}

Show ReadShow(const std::string&, const AssetValue& entry) {
    entry.AllowOnly({"radius", "seconds", "color", "cues"});
    Show show{entry.Get("radius", 0.0f), entry.Get("seconds", 0.0f), entry.Get("color", colors::white)};
    for (const AssetValue& cue : entry["cues"].Items()) show.cues.push_back(ReadCue(cue));
    return show;
}

}  // namespace

const AssetLibrary<Show>& Show::Library() {
    // Created at the first call and then kept until the program ends, so players may hold pointers
    // to its shows.
    static const AssetLibrary<Show> library("show", AssetPath("shows"), ReadShow);
    return library;
}
