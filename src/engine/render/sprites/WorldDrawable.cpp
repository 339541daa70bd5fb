/*
 * Drawables enter a shared list when enabled and leave it when disabled. In its render passes the
 * service picks the members of one depth group that the view's layers include, sorts them and
 * draws them through the shared batch between Begin and Flush. Ground markings come before what
 * stands in the world; what belongs to the followed node is left to a pass of its own, and the
 * group on top is drawn in the screen pass with the main camera's view.
 */
#include "engine/render/sprites/WorldDrawable.h"

#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Engine.h"

namespace {

/// How far markings are moved toward the camera: enough to clear floor tiles, too little to cover feet.
constexpr float groundLift = 0.14f;
constexpr int belowInterface = -1000;

}  // namespace

/// The service that knows the live drawables and draws them.
class WorldDrawables {
public:
    WorldDrawables() {
        Renderer& renderer = Service<Renderer>();
        renderer.On(Pass::Transparent, [this](const View& view) {
            Draw(WorldDepth::Ground, view, glm::translate(view.viewProjection, view.forward * -groundLift));
            Draw(WorldDepth::Tested, view, view.viewProjection, Whose::Others);
        });
        renderer.On(Pass::FollowedsOwn, [this](const View& view) {
            Draw(WorldDepth::Tested, view, view.viewProjection, Whose::Followeds);
        });
        renderer.On(Pass::Screen, [this](const View&) { DrawOnTop(); }, belowInterface);
    }

    void Add(WorldDrawable& drawable) {
        *drawable.slot = members.size();
        members.push_back({&drawable, ++serials});
    }

    // Fills the gap with the last member instead of shifting the rest: removing slot 1 of 4 moves
    // slot 3 there and corrects its stored slot. The drawable's own slot is cleared last, because
    // when it is itself the last member the line before has just written to it. Without a slot
    // nothing happens.
    void Remove(WorldDrawable& drawable) {
        const std::optional<std::size_t> slot = *drawable.slot;
        if (!slot) return;
        members[*slot] = members.back();
        *members[*slot].drawable->slot = slot;
        members.pop_back();
        drawable.slot->reset();
    }

private:
    /// Of what stands in the world: whether it belongs to whoever the camera follows. Ground markings lie under him
    /// either way.
    enum class Whose { Any, Others, Followeds };

    struct Member {
        WorldDrawable* drawable;
        /// Keeps the order of equals the same from frame to frame.
        std::uint64_t serial;
    };
    struct Turn {
        /// The drawable's order, its nearness and its serial.
        std::tuple<int, float, std::uint64_t> rank;
        WorldDrawable* drawable;
    };

    void DrawOnTop() {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const View view = camera->GetView();
        Draw(WorldDepth::OnTop, view, view.viewProjection);
    }

    static bool IsOf(const WorldDrawable& drawable, Whose whose, const Node* followed) {
        if (whose == Whose::Any) return true;
        // When nobody is followed this is false, so everything is drawn with the others and
        // nothing in the pass for the followed.
        const bool isFolloweds = followed && drawable.node().IsWithin(*followed);
        return isFolloweds == (whose == Whose::Followeds);
    }

    void Queue(WorldDepth group, const View& view, Whose whose) {
        turns.clear();
        const Node* followed = VirtualCamera::Followed();
        for (const auto& [drawable, serial] : members) {
            if (drawable->depth != group || !view.layers.Has(drawable->node().GetLayer())) continue;
            if (!IsOf(*drawable, whose, followed)) continue;
            // Minus the distance along the view, so that an ascending sort draws far ones first:
            // 10 m and 3 m ahead give -10 and -3. Ground markings all get 0 and depend on order
            // and serial alone.
            const float nearness =
                group == WorldDepth::Ground ? 0 : -Dot(drawable->node().DrawPosition(), view.forward);
            // NaN compares false with everything, which would break the strict ordering that the
            // sort relies on.
            if (!std::isnan(nearness)) turns.push_back({{drawable->order, nearness, serial}, drawable});
        }
        // The serial settles ties, since Remove changes the order of the members.
        std::ranges::sort(turns, {}, &Turn::rank);
    }

    void Draw(WorldDepth group, const View& view, const Mat4& viewProjection, Whose whose = Whose::Any) {
        Queue(group, view, whose);
        batch.Begin(viewProjection, group == WorldDepth::OnTop ? DepthTest::Off : DepthTest::On);
        for (const Turn& turn : turns) {
            batch.SetMatrix(turn.drawable->PoseIn(view));
            turn.drawable->Draw(batch, view);
        }
        batch.Flush();
    }

    QuadBatch& batch = Service<QuadBatch>();
    std::vector<Member> members;
    std::vector<Turn> turns;
    std::uint64_t serials = 0;
};

Mat4 WorldDrawable::PoseIn(const View& view) const {
    Mat4 pose = node().DrawMatrix();
    if (!facesCamera) return pose;
    // Keeps the node's scale but not its rotation: an axis column of length 2 becomes the view's
    // direction times 2. The position in the last column stays.
    const auto along = [&](Vec3 direction, int axis) { return Vec4(direction * Length(Vec3(pose[axis])), 0); };
    return {along(view.right, 0), along(view.up, 1), along(view.forward, 2), pose[3]};
}

void WorldDrawable::OnEnable() {
    Service<WorldDrawables>().Add(*this);
}

void WorldDrawable::OnDisable() {
    Service<WorldDrawables>().Remove(*this);
}
