/*
 * Turns one entry into a `Model` by walking its base, parts, groups and nested models recursively.
 * Each level gets its own copy of a `Scope`, so paint, palette, placement and suffix flow down but
 * never across to a sibling. Shapes go to the `MeshBuilder` with their placement in the model's
 * space, while joints and sockets are stored relative to the rest frame of the joint they hang
 * from. The edits of a variant live in the `AddEdited` call that read them and are passed down by
 * pointer, which is how that call learns whether they were used.
 */
#include "engine/mesh/ModelReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/ShapeReader.h"

namespace {

constexpr std::array partKeys{"name",  "joint",   "socket",  "at",    "turn",  "scale",  "color",
                              "unlit", "outline", "palette", "group", "model", "mirror", "repeat"};

/// A variant's wish to remove a named part or to add to it. One that matches nothing is a fault.
struct Edit {
    std::string part;
    // For a removal the name in the list, for an addition the parts to add. An unused edit reports
    // its fault here.
    AssetValue source;
    bool removes;
    /// How many edits come from variants further out.
    std::size_t outerEdits;
    // Set by `EditsFor` through the pointers in a scope, and checked once the edited model has
    // been added.
    bool isUsed = false;
};

/// What a part takes over from the groups and models around it.
struct Scope {
    // From the current part's space to the model's, stretching and mirroring included.
    Mat4 placement{1};
    Surface surface;
    // A `Color` has no unset state to test for, so this tells whether one was given.
    bool hasColor = false;
    std::map<std::string, Color> palette;
    // Outermost variant first, which `AddAdditions` relies on. They point into vectors of the
    // `AddEdited` calls still running.
    std::vector<Edit*> edits;
    /// Ends the names of joints and sockets, to tell copies apart.
    std::string suffix;
    int modelDepth = 0;
};

// One number scales all axes alike. Negative factors pass and mirror; a zero would flatten the
// axes from which `FrameOf` takes a joint's turn.
Vec3 ReadScale(const AssetValue& owner) {
    if (!owner.Has("scale")) return Vec3(1);
    const AssetValue value = owner["scale"];
    const Vec3 scale = value.IsNumber() ? Vec3(value.As<float>()) : value.As<Vec3>();
    if (scale.x * scale.y * scale.z == 0) value.Fail("must not be 0");
    return scale;
}

Mat4 ReadPlacement(const AssetValue& owner) {
    return Compose(owner.Get("at", Vec3(0)), Euler(owner.Get("turn", Vec3(0))), ReadScale(owner));
}

/// "#rrggbb" or a palette slot, made darker or lighter by a factor after a star: "shirt*0.8".
Color ReadColor(const AssetValue& value, const Scope& scope) {
    const auto text = value.As<std::string>();
    const std::size_t star = text.find('*');
    // For "shirt*0.8" the star is at 5 and the name is "shirt". Without a star, `find` gives npos
    // and the whole text is the name.
    const std::string name = text.substr(0, star);
    std::optional<Color> color = Color::Parse(name);
    // A slot wins over a color that the same text would parse to.
    if (const auto slot = scope.palette.find(name); slot != scope.palette.end()) color = slot->second;
    if (!color) value.Fail(fmt::format("\"{}\" is neither a color nor in the palette", name));
    if (star == std::string::npos) return *color;
    // Parsing without exceptions gives a non-number for bad text, so the fault is reported at this
    // value.
    const Json factor = Json::parse(text.substr(star + 1), nullptr, false);
    if (!factor.is_number()) value.Fail("expected a number after the star");
    return (*color * factor.get<float>()).WithAlpha(color->a);
}

/// The outermost palette wins: that is how a variant recolors its base.
void AddPalette(const AssetValue& owner, Scope& scope) {
    if (!owner.Has("palette")) return;
    // `emplace` keeps a slot that is already there, so callers must add outer palettes first. A
    // value may itself name a slot already in scope.
    for (const auto& [slot, value] : owner["palette"].Members()) scope.palette.emplace(slot, ReadColor(value, scope));
}

std::vector<Edit> ReadEdits(const AssetValue& editor, std::size_t outerEdits) {
    std::vector<Edit> edits;
    if (editor.Has("remove")) {
        for (const AssetValue& name : editor["remove"].Items()) {
            edits.push_back({name.As<std::string>(), name, true, outerEdits});
        }
    }
    if (editor.Has("add")) {
        for (const auto& [name, parts] : editor["add"].Members()) edits.push_back({name, parts, false, outerEdits});
    }
    return edits;
}

/// Mirroring and stretching are left in the mesh: a joint's own frame only moves and turns.
Frame FrameOf(const Mat4& placement) {
    // The turn is rebuilt from the z and y columns alone; the x column, which a mirror flips, is
    // not read.
    return {Vec3(placement[3]), LookRotation(Vec3(placement[2]), Vec3(placement[1]))};
}

// Only one shape fits in a part: with both "box" and "sphere", the box is found first and "sphere"
// is then an unknown key.
void CheckKeys(const AssetValue& part) {
    std::vector<std::string_view> allowed = ShapeKeysOf(part);
    allowed.insert(allowed.end(), partKeys.begin(), partKeys.end());
    if (part.Has("model")) allowed.insert(allowed.end(), {"remove", "add"});
    for (const auto& [key, value] : part.Members()) {
        if (std::ranges::find(allowed, key) == allowed.end()) value.Fail("unknown key for this kind of part");
    }
}

// Good for a single `Read`, which moves the finished model out.
class Reader {
public:
    explicit Reader(const AssetFolder& others) : others(others) {}

    Model Read(const std::string& name, const AssetValue& entry) {
        model.name = name;
        AddModel(entry, {});
        model.clips = ClipsOf(entry);
        if (entry.Has("portraitTurn")) model.portraitTurn = entry.Get<Vec3>("portraitTurn");
        model.mesh = builder.Build();
        return std::move(model);
    }

private:
    // Loops are caught by depth, not by remembering names: references made at depths 1 to 16 pass,
    // and one at 17 fails.
    const AssetValue& Named(const AssetValue& reference, int depth = 0) const {
        constexpr int deepestNesting = 16;
        const auto name = reference.As<std::string>();
        const AssetValue* entry = others.Find(name);
        if (!entry) reference.Fail(fmt::format("there is no model \"{}\"", name));
        if (depth > deepestNesting) reference.Fail(fmt::format("\"{}\" contains itself", name));
        return *entry;
    }

    // The nearest "clips" along the chain of bases wins, even an empty one. The depth needs no
    // check, since `AddModel` has already walked this chain and failed on a loop.
    std::string ClipsOf(const AssetValue& entry) const {
        if (entry.Has("clips") || !entry.Has("base")) return entry.Get("clips", std::string());
        return ClipsOf(Named(entry["base"]));
    }

    void AddModel(const AssetValue& entry, Scope scope) {
        entry.AllowOnly({"base", "palette", "scale", "parts", "remove", "add", "clips", "portraitTurn"});
        ++scope.modelDepth;
        // Scales multiply along the chain: a variant of 2 on a base of 1.5 draws the base's parts
        // at 3, but its own parts at 2.
        scope.placement = glm::scale(scope.placement, ReadScale(entry));
        AddPalette(entry, scope);
        // The base goes first, so that the variant's parts come after it and a looping chain fails
        // before `WithBasePalette` would follow it forever.
        if (entry.Has("base")) AddEdited(entry["base"], entry, scope);
        if (entry.Has("parts") || !entry.Has("base")) AddParts(entry["parts"], WithBasePalette(entry, scope));
    }

    /// A variant's own parts may use its base's slots.
    Scope WithBasePalette(const AssetValue& entry, Scope scope) const {
        // Walks from the nearest base to the furthest, so nearer slots win.
        for (const AssetValue* variant = &entry; variant->Has("base");) {
            variant = &Named((*variant)["base"]);
            AddPalette(*variant, scope);
        }
        return scope;
    }

    /// Adds another model, with what `editor` removes from it and adds to it.
    void AddEdited(const AssetValue& reference, const AssetValue& editor, Scope scope) {
        std::vector<Edit> edits = ReadEdits(editor, scope.edits.size());
        // The vector must not grow after this, or the pointers would dangle.
        for (Edit& edit : edits) scope.edits.push_back(&edit);
        AddModel(Named(reference, scope.modelDepth), scope);
        // Otherwise a variant further out may have removed the very part that an edit was meant for.
        if (scope.edits.size() != edits.size()) return;
        // Reached only when no edits lie further out.
        for (const Edit& edit : edits) {
            if (!edit.isUsed) edit.source.Fail(fmt::format("no part is named \"{}\"", edit.part));
        }
    }

    void AddParts(const AssetValue& parts, const Scope& scope) {
        for (const AssetValue& part : parts.Items()) {
            CheckKeys(part);
            if (!part.Get("mirror", false)) {
                AddRepeats(part, scope);
                continue;
            }
            for (const float side : {1.0f, -1.0f}) {
                Scope copy = scope;
                // The flip comes before the part's own placement, so it is about the plane x = 0
                // of the surrounding group: a part at (0.3, 1, 0) gets its twin at (-0.3, 1, 0).
                copy.placement = glm::scale(scope.placement, Vec3(side, 1, 1));
                copy.suffix += side > 0 ? "R" : "L";
                AddRepeats(part, copy);
            }
        }
    }

    void AddRepeats(const AssetValue& part, Scope scope) {
        if (!part.Has("repeat")) return AddPart(part, scope);
        const AssetValue repeat = part["repeat"];
        repeat.AllowOnly({"count", "at", "turn", "scale"});
        const int count = repeat.Get<int>("count");
        if (count < 1) repeat["count"].Fail("must be at least 1");
        const std::string suffix = scope.suffix;
        for (int number = 1; number <= count; ++number) {
            // Built from the saved suffix each time; appending to the last one would give "1",
            // "12", "123". A mirrored and repeated "finger" becomes "fingerL1", "fingerL2" and so
            // on.
            scope.suffix = suffix + std::to_string(number);
            AddPart(part, scope);
            // The steps add up and the first copy stays in place: a step of 0.5 upward puts three
            // copies at 0, 0.5 and 1.
            scope.placement *= ReadPlacement(repeat);
        }
    }

    void AddPart(const AssetValue& part, Scope scope) {
        const std::vector<Edit*> edits = EditsFor(part, scope);
        // The whole part goes, with its children and whatever was to be added to it. Its edits
        // still count as used.
        if (std::ranges::any_of(edits, &Edit::removes)) return;
        scope.placement *= ReadPlacement(part);
        Paint(part, scope);
        // The joint comes before the socket, the shape and the children, because all of them
        // attach to the scope's current joint.
        if (part.Has("joint")) scope.surface.joint = AddJoint(part["joint"], scope);
        if (part.Has("socket")) AddSocket(part["socket"], scope);
        if (const auto shape = ReadShape(part)) {
            if (!scope.hasColor) part.Fail("needs a color");
            builder.Add(*shape, scope.surface, scope.placement);
        }
        if (part.Has("model")) AddEdited(part["model"], part, scope);
        if (part.Has("group")) AddParts(part["group"], scope);
        // Only additions are left here. They inherit this part's placement, paint and joint.
        for (Edit* edit : edits) AddAdditions(*edit, scope);
    }

    /// Added parts are safe from their own variant's edits, so that a new "hat" can take the place of the old one.
    void AddAdditions(const Edit& edit, Scope scope) {
        // Cuts off this variant's edits and those further in. With one outer edit and two of its
        // own, only the first stays.
        scope.edits.resize(edit.outerEdits);
        AddParts(edit.source, scope);
    }

    /// Those that name the part, with its suffix ("armL") or without ("arm", for both).
    static std::vector<Edit*> EditsFor(const AssetValue& part, const Scope& scope) {
        const std::string name = part.Get("name", part.Get("joint", part.Get("socket", std::string())));
        std::vector<Edit*> edits;
        for (Edit* edit : scope.edits) {
            // The suffix must match in full or be left out: "armL" does not reach "armL2".
            if (name.empty() || (edit->part != name && edit->part != name + scope.suffix)) continue;
            edit->isUsed = true;
            edits.push_back(edit);
        }
        return edits;
    }

    static void Paint(const AssetValue& part, Scope& scope) {
        // First, so that the part's color can use the part's own slots.
        AddPalette(part, scope);
        if (part.Has("color")) {
            scope.surface.color = ReadColor(part["color"], scope);
            scope.hasColor = true;
        }
        scope.surface.isUnlit = part.Get("unlit", scope.surface.isUnlit);
        scope.surface.hasOutline = part.Get("outline", scope.surface.hasOutline);
    }

    std::string NewName(const AssetValue& value, const Scope& scope) const {
        const std::string name = value.As<std::string>() + scope.suffix;
        // Finds joints too, so both kinds share one set of names, in which "root" is taken from
        // the start.
        if (model.FindSocket(name)) value.Fail(fmt::format("there is already a joint or socket \"{}\"", name));
        return name;
    }

    // The parent is a joint already in the list, which keeps parents before children. With the
    // parent at rest at (0, 1, 0), unturned, and this joint at (0, 1.5, 0), the local position is
    // (0, 0.5, 0). The size is taken from the y axis alone.
    int AddJoint(const AssetValue& name, const Scope& scope) {
        if (model.joints.size() == Model::maxJoints) name.Fail(fmt::format("more than {} joints", Model::maxJoints));
        const Frame rest = FrameOf(scope.placement);
        model.joints.push_back({.name = NewName(name, scope),
                                .parent = scope.surface.joint,
                                .local = rests[scope.surface.joint].Inverted() * rest,
                                .inverseRest = rest.Inverted().Matrix(),
                                .size = Length(Vec3(scope.placement[1]))});
        // Must grow in step with the joints, as one index serves both.
        rests.push_back(rest);
        return static_cast<int>(model.joints.size()) - 1;
    }

    void AddSocket(const AssetValue& name, const Scope& scope) {
        const int joint = scope.surface.joint;
        model.sockets.push_back({NewName(name, scope), joint, rests[joint].Inverted() * FrameOf(scope.placement)});
    }

    const AssetFolder& others;
    Model model;
    MeshBuilder builder;
    /// Of each joint, in the model's space.
    std::vector<Frame> rests{Frame()};
};

}  // namespace

Model ReadModel(const std::string& name, const AssetValue& entry, const AssetFolder& others) {
    return Reader(others).Read(name, entry);
}
