#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

/// The light on everything that is not unlit.
struct Lighting {
    Vec3 toSun = Normalized(Vec3(-0.45f, 0.78f, -0.44f));
    /// Multiplies every color.
    Vec3 color{1};
};

/// The world's one light. Without a live one the world is lit as by one with these defaults.
class Sun : public Behaviour {
public:
    /// At this intensity white light shows every color as it was authored.
    static constexpr float standardIntensity = 1.5f;

    static Lighting Current();

    Color color;
    float intensity = standardIntensity;
    /// The sky's share of the light, which stays when the sun dims and so keeps nights readable.
    Color ambient;
    /// It must point above the horizon.
    Vec3 toSun = Lighting().toSun;

private:
    void OnEnable() override;
};
