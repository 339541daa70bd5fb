/*
 * Builds a clip set from an asset entry and the entries it is based on, and answers lookups by
 * name in the finished set. The most basic entry is read first: parameters add up, a clip replaces
 * one of the same name, and the last entry with layers supplies them all. Parameters are read
 * before clips, and clips before layers, because each step looks up names that the earlier ones
 * stored. Whatever does not fit is reported through `Fail` on the value at fault.
 */
#include "engine/anim/ClipSet.h"

#include <fmt/format.h>

namespace {

using Kind = ClipSet::ParameterKind;

/// An entry and those it is based on, the most basic first.
std::vector<AssetValue> Lineage(const AssetValue& entry, const AssetFolder& others) {
    std::vector lineage{entry};
    while (lineage.front().Has("base")) {
        const AssetValue reference = lineage.front()["base"];
        const AssetValue* base = others.Find(reference.As<std::string>());
        // `Fail` must not return: `base` is dereferenced below.
        if (!base) reference.Fail("there is no such set of clips");
        // A chain without repeats cannot outgrow the folder, so a longer one goes in a circle.
        // With two sets based on each other, the lineage grows to three entries and then fails
        // here.
        if (lineage.size() > others.Names().size()) reference.Fail("is based on itself");
        lineage.insert(lineage.begin(), *base);
    }
    return lineage;
}

const Clip& ClipNamed(const ClipSet& set, const std::string& name, const AssetValue& where) {
    const Clip* clip = set.FindClip(name);
    if (!clip) where.Fail(fmt::format("no clip \"{}\" comes before this", name));
    return *clip;
}

const Clip* ClipNamed(const ClipSet& set, const AssetValue& name) {
    return &ClipNamed(set, name.As<std::string>(), name);
}

void AddParameters(ClipSet& set, const AssetValue& entry) {
    for (const auto& [key, kind] :
         {std::pair{"bools", Kind::Bool}, {"triggers", Kind::Trigger}, {"floats", Kind::Float}}) {
        // The position in `parameters` is the index that conditions keep, so entries may only be
        // appended. A name that a derived entry repeats is added again, but `FindParameter` still
        // gives the first.
        for (const std::string& name : entry.GetList<std::string>(key)) set.parameters.push_back({name, kind});
    }
}

/// A clip takes the place of the base's clip of the same name, also in the blends that come after it.
void AddClips(ClipSet& set, const std::vector<AssetValue>& lineage) {
    // A list rather than a map, because order matters. A replaced clip keeps its old place: a base
    // with idle, walk and a derived entry with run, idle give the new idle, walk, run.
    std::vector<std::pair<std::string, AssetValue>> entries;
    for (const AssetValue& entry : lineage) {
        if (!entry.Has("clips")) continue;
        for (const auto& clip : entry["clips"].Members()) {
            const auto old =
                std::ranges::find_if(entries, [&](const auto& other) { return other.first == clip.first; });
            (old == entries.end() ? entries.emplace_back(clip) : *old) = clip;
        }
    }
    // Searches only the clips read so far, so a clip can refer neither to itself nor to a later
    // one, and references cannot form a circle.
    const auto earlier = [&](const std::string& name, const AssetValue& where) -> const Clip& {
        return ClipNamed(set, name, where);
    };
    for (const auto& [name, entry] : entries) {
        // Each clip has its own allocation, so the plain pointers in rules and layers stay good
        // when `clips` grows or the set is moved.
        const auto& clip = set.clips.emplace_back(std::make_shared<Clip>(ReadClip(name, entry, earlier)));
        const auto isFloat = [&](const std::string& by) { return set.FindParameter(by, Kind::Float).has_value(); };
        if (!clip->blend.empty() && !std::ranges::all_of(clip->blendParameters, isFloat)) {
            entry["by"].Fail("both must be among the floats");
        }
    }
}

ClipSet::Condition ReadCondition(const ClipSet& set, const AssetValue& value) {
    const auto text = value.As<std::string>();
    const bool isNegated = text.starts_with('!');
    // The flag counts as 0 or 1 here, so "!armed" loses its first character and "armed" loses
    // none.
    const std::string name = text.substr(isNegated);
    // Bools are tried first, so a name that is both a bool and a trigger means the bool. Floats
    // cannot be conditions.
    for (const Kind kind : {Kind::Bool, Kind::Trigger}) {
        if (const auto parameter = set.FindParameter(name, kind)) return {*parameter, !isNegated};
    }
    value.Fail(fmt::format("there is no bool or trigger \"{}\"", name));
}

ClipSet::Rule ReadRule(const ClipSet& set, const AssetValue& entry) {
    constexpr float usualFadeSeconds = 0.12f;
    entry.AllowOnly({"from", "when", "to", "fade", "waits"});
    ClipSet::Rule rule{.to = ClipNamed(set, entry["to"]),
                       .fadeSeconds = entry.Get("fade", usualFadeSeconds),
                       .waits = entry.Get("waits", false)};
    if (entry.Has("from")) {
        // An empty list has the same effect as none: the rule holds from any state.
        for (const AssetValue& name : entry["from"].Items()) rule.from.push_back(ClipNamed(set, name));
    }
    if (entry.Has("when")) {
        for (const AssetValue& condition : entry["when"].Items()) rule.when.push_back(ReadCondition(set, condition));
    }
    return rule;
}

ClipSet::StateLayer ReadLayer(const ClipSet& set, const AssetValue& entry) {
    entry.AllowOnly({"start", "mask", "rules"});
    ClipSet::StateLayer layer{.mask = entry.GetList<std::string>("mask")};
    if (entry.Has("start")) layer.start = ClipNamed(set, entry["start"]);
    if (entry.Has("rules")) {
        for (const AssetValue& rule : entry["rules"].Items()) layer.rules.push_back(ReadRule(set, rule));
    }
    return layer;
}

}  // namespace

const Clip* ClipSet::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    return found == clips.end() ? nullptr : found->get();
}

// The kind must match too, so one name can stand for a bool and a float at once, each with its own
// index.
std::optional<int> ClipSet::FindParameter(std::string_view parameterName, ParameterKind kind) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].kind == kind && parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return std::nullopt;
}

ClipSet ReadClipSet(const std::string& name, const AssetValue& entry, const AssetFolder& others) {
    ClipSet set{.name = name};
    const std::vector<AssetValue> lineage = Lineage(entry, others);
    for (const AssetValue& generation : lineage) {
        generation.AllowOnly({"base", "bools", "triggers", "floats", "clips", "layers"});
        AddParameters(set, generation);
    }
    AddClips(set, lineage);
    // Layers are replaced as a whole, never merged: a base with two and a derived entry with one
    // give one. The base's layers are still read, against the finished clips and parameters, so a
    // mistake in them fails even when they are then dropped.
    for (const AssetValue& generation : lineage) {
        if (!generation.Has("layers")) continue;
        set.layers.clear();
        for (const AssetValue& layer : generation["layers"].Items()) set.layers.push_back(ReadLayer(set, layer));
    }
    // Keeps the promise of at least one layer; this one has no start clip, mask or rules.
    if (set.layers.empty()) set.layers.emplace_back();
    return set;
}

const AssetLibrary<ClipSet>& ClipSets() {
    // The reader calls `ClipSets()` again, so the library must not run it from its own
    // constructor: entering the initialization of a static local a second time is undefined
    // behaviour.
    static const AssetLibrary<ClipSet> library(
        "clip set", AssetPath("clips"),
        [](const std::string& name, const AssetValue& entry) { return ReadClipSet(name, entry, ClipSets().Source()); });
    return library;
}
