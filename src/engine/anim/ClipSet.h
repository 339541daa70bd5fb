#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/assets/AssetLibrary.h"

/// The clips of one kind of figure, and the state machine by which an `Animator` chooses among them. Each clip is a
/// state of the same name. Shared and unchanging.
struct ClipSet {
    enum class ParameterKind { Bool, Trigger, Float };

    struct Parameter {
        std::string name;
        ParameterKind kind;
    };
    struct Condition {
        int parameter;
        bool wanted;
    };
    /// A layer follows the first of its rules that holds.
    struct Rule {
        /// Empty for any state.
        std::vector<const Clip*> from;
        std::vector<Condition> when;
        const Clip* to;
        float fadeSeconds;
        /// Lets a clip that does not loop reach its end first.
        bool waits;
    };
    /// Overrides the layers before it, on those joints that its clip has tracks for and its mask allows.
    struct StateLayer {
        /// Null to play nothing until asked.
        const Clip* start = nullptr;
        /// These joints and all below them; empty for all.
        std::vector<std::string> mask;
        std::vector<Rule> rules;
    };

    std::string name;
    std::vector<std::shared_ptr<const Clip>> clips;
    std::vector<Parameter> parameters;
    /// At least one.
    std::vector<StateLayer> layers;

    /// Null when there is none.
    const Clip* FindClip(std::string_view clipName) const;
    std::optional<int> FindParameter(std::string_view parameterName, ParameterKind kind) const;
};

/// Throws `AssetError`.
ClipSet ReadClipSet(const std::string& name, const AssetValue& entry, const AssetFolder& others);

/// Everything in assets/clips. The format is described in docs/content.md.
const AssetLibrary<ClipSet>& ClipSets();
