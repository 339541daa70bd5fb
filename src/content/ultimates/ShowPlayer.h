#pragma once

#include "content/ultimates/Show.h"
#include "engine/scene/Node.h"

/// Plays a show once below its node, from its first frame. On the preview layer it neither sounds nor shakes.
class ShowPlayer : public Behaviour {
public:
    /// A missing or malformed show is reported, and plays nothing.
    explicit ShowPlayer(std::string_view name) : show(Show::Library().Find(name)) {}

private:
    void OnFirstFrame() override;

    void MarkZone();
    void Send(const Cue& cue, int index);
    void Arrive(const Cue& cue, Vec3 spot);

    const Show* show;
};
