#include <algorithm>
#include <map>

#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "game/enemies/ArenaTest.h"

namespace {

/// The forest's zombie wears a toadstool for a head; the forest grows toadstools.
constexpr std::string_view toadstoolZombie = "ZombieEnemy3";
constexpr std::string_view toadstool = "Mushroom";
/// Side by side, a little ahead of the player, in the middle of the screen.
constexpr Vec3 zombieAt{-1.5f, 0, 5};
constexpr Vec3 toadstoolAt{1.5f, 0, 5};

/// Colours are counted in steps of this, and a pixel wears a colour when no channel is further from it.
constexpr float step = 1.0f / 16;
constexpr float alike = 0.08f;
/// At most this share of the zombie may wear the colour that the toadstool shows most.
constexpr float mostAlike = 0.05f;

class ToadstoolSight : public ArenaTest {
protected:
    static void Show(Node& node, bool isShown) {
        for (const Ref<ModelRenderer>& model : node.FindAllInChildren<ModelRenderer>())
            model->material.opacity = isShown ? 1 : 0;
    }

    /// The pixels of one of the two, told by a picture with it and one without.
    std::vector<Color> PixelsOf(Node& node, const Picture& all) {
        Show(node, false);
        const Picture without = game.Shot();
        Show(node, true);
        std::vector<Color> pixels;
        ForEachPixel([&](int x, int y) {
            if (PixelChange(all, without, x, y) > standingOut) pixels.push_back(all.At(x, y));
        });
        return pixels;
    }

    static Color MostShown(const std::vector<Color>& pixels) {
        std::map<std::tuple<int, int, int>, int> counts;
        const auto bin = [](float channel) { return static_cast<int>(channel / step); };
        for (const Color& pixel : pixels) ++counts[{bin(pixel.r), bin(pixel.g), bin(pixel.b)}];
        const auto [r, g, b] =
            std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
        return {(static_cast<float>(r) + 0.5f) * step, (static_cast<float>(g) + 0.5f) * step,
                (static_cast<float>(b) + 0.5f) * step};
    }

    static bool Wears(Color pixel, Color colour) {
        return std::abs(pixel.r - colour.r) <= alike && std::abs(pixel.g - colour.g) <= alike &&
               std::abs(pixel.b - colour.b) <= alike;
    }
};

}  // namespace

// From the run's camera a zombie that comes through the forest reads as a zombie, not as one more toadstool of the
// undergrowth: the colour that a toadstool shows most is not the colour of the zombie's head.
TEST_F(ToadstoolSight, TheForestsZombieIsNotLostAmongItsToadstools) {
    Enemy& zombie = SpawnEnemy(toadstoolZombie, zombieAt);
    Node& scenery = Gameplay().world->AddChild("Toadstool", toadstoolAt);
    AddModel(scenery, toadstool);
    RunFrames(2);
    zombie.node().SetPosition(zombieAt);
    const Picture all = game.Shot();

    const std::vector<Color> zombiePixels = PixelsOf(zombie.node(), all);
    const std::vector<Color> toadstoolPixels = PixelsOf(scenery, all);
    ASSERT_GT(zombiePixels.size(), 500u) << "the zombie is on the screen";
    ASSERT_GT(toadstoolPixels.size(), 200u) << "the toadstool is on the screen";
    const Color mostShown = MostShown(toadstoolPixels);
    const auto wearing = std::ranges::count_if(zombiePixels, [&](Color pixel) { return Wears(pixel, mostShown); });
    EXPECT_LE(static_cast<float>(wearing), mostAlike * static_cast<float>(zombiePixels.size()))
        << wearing << " of the zombie's " << zombiePixels.size() << " pixels wear the toadstool's colour ("
        << mostShown.r << ", " << mostShown.g << ", " << mostShown.b << ")";
}
