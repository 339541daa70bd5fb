#pragma once

#include "engine/math/Random.h"
#include "engine/particles/Effect.h"

class QuadBatch;

/// How particles are seen: the space they are drawn in, and which ways the viewer's right and up lie in it.
struct ParticleStage {
    /// Places the particles that move with their node.
    Mat4 pose{1};
    Vec3 right = axis::right;
    Vec3 up = axis::up;
    /// Zero on a canvas, which is flat.
    Vec3 toViewer;
    float nearer = 0;
    Color tint;
};

/// What a particle was given at birth. All else follows from its age, so nothing has to be stepped from frame to frame.
struct Particle {
    const Emitter* emitter = nullptr;
    double birth = 0;
    float life = 0;
    /// In the node's space, or on the stage for an emitter in world space.
    Vec3 origin;
    Vec3 velocity;
    /// That of the node at birth, for an emitter in world space.
    float scale = 1;
    float size = 0;
    float angle = 0;
    float spin = 0;
    Color color;

    /// `pose` is the node's at that time; `heading` picks the place on a ring or a circle.
    static Particle Born(const Emitter& emitter, double time, const Mat4& pose, float heading, Random& random);

    enum class Coat { Outline, Fill };
    void Draw(QuadBatch& batch, const ParticleStage& stage, double now, Coat coat) const;
};
