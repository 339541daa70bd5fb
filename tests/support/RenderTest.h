#pragma once

#include <cstdlib>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "platform/OffscreenContext.h"
#include "support/EngineTest.h"

/// A base class of its own, so that the context is made before the engine and ends after it.
struct WithOffscreenContext {
    OffscreenContext context{600, 1200};
};

/// An engine that can draw. With ISLEHOLD_SHOTS set to a folder, a test's pictures are also written there.
class RenderTest : private WithOffscreenContext, public EngineTest {
protected:
    /// A main camera that looks at `target` as the game's does at the player.
    static Camera& AddCamera(Vec3 target = {}, Vec3 offset = {0, 42, -35}) {
        Node& eye = CreateNode("Camera", target + offset);
        eye.LookAt(target);
        return eye.Add<Camera>();
    }

    Picture Shoot() {
        Picture picture = Service<Renderer>().DrawPicture();
        if (const char* folder = std::getenv("ISLEHOLD_SHOTS")) {
            const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
            picture.WritePng(fmt::format("{}/{}-{}.png", folder, test, ++shots));
        }
        return picture;
    }

    /// What the picture shows where the main camera sees that point.
    static Color ColorAt(const Picture& picture, Vec3 point) {
        const Vec3 pixel = Camera::Main()->WorldToScreen(point);
        return picture.At(ToInt(pixel.x), picture.height - 1 - ToInt(pixel.y));
    }

private:
    int shots = 0;
};

/// `EXPECT_THAT(picture.At(10, 10), LooksLike(colors::red))`; alpha is ignored.
inline auto LooksLike(Color expected, float tolerance = 0.02f) {
    const auto rgb = [](Color color) { return Vec3(color.ToVec4()); };
    return testing::ResultOf("red, green and blue", rgb, IsNear(rgb(expected), tolerance));
}
