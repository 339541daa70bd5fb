/*
 * Builds models from inline JSON and from the game's assets and checks the resulting meshes,
 * joints and sockets. Shapes are verified by the volume they enclose, which also reveals holes and
 * triangles facing the wrong way. Sockets are followed up the joint chain to see where they rest
 * in the model. The last tests load the real models and hold groups of them to triangle budgets,
 * with the groups drawn from the asset files.
 */
#include <ranges>

#include "support/EngineTest.h"
#include "support/InlineAssets.h"

using namespace testing;

namespace {

// The keys are pasted behind the color of a single part, so there must be at least one. Doubled
// braces are literal braces to fmt.
Model PartModel(std::string_view keys) {
    return ModelFrom(fmt::format(R"({{"parts": [{{"color": "#fff", {}}}]}})", keys));
}

/// Right only for a closed surface whose triangles all face outward.
float Volume(const Mesh& mesh) {
    // For a closed surface the choice of apex doesn't change the sum. With the origin as apex, a
    // missing face whose plane runs through the origin would add nothing and go unnoticed.
    const Vec3 apex(3, 5, 7);
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position - apex; };
        // The signed volume of the tetrahedron between apex and triangle. Triangles facing away
        // from the apex count positive and the others negative, so what lies outside the mesh
        // cancels out.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

std::set<std::uint32_t> ColorsOf(const Model& model) {
    std::set<std::uint32_t> colors;
    for (const MeshVertex& vertex : model.mesh.vertices) colors.insert(vertex.color);
    return colors;
}

// The pose of a socket in the model's space at rest. It starts in the socket's own joint and puts
// each parent's frame on the left, up to the root, whose parent is negative. The socket must
// exist.
Frame RestOf(const Model& model, std::string_view name) {
    const Socket socket = model.FindSocket(name).value();
    Frame frame = socket.local;
    for (int joint = socket.joint; joint >= 0; joint = model.joints[joint].parent) {
        frame = model.joints[joint].local * frame;
    }
    return frame;
}

}  // namespace

TEST(Shapes, AreClosedAndFaceOutwardAlsoWhenMirrored) {
    // A circle of four sides and radius 1 is a square of area 2, so the cylinder of height 2 holds
    // 4 and the cone of height 3 holds 2. The tapered box goes from 2 x 2 to 1 x 1 over a height
    // of 3: 3 / 3 * (4 + 1 + 2) = 7. The torus has a hexagonal section of area 2.598, carried
    // round a circle of radius 2. The beveled prism is a slab of 4 and two tapered ends of 1.167
    // each.
    const std::pair<const char*, float> cases[]{
        {R"("box": [1, 2, 3], "bevel": 0)", 6},
        {R"("box": [1, 1, 1], "bevel": 0.2)", 0.803f},
        {R"("box": [2, 3, 2], "bevel": 0, "taper": 0.5)", 7},
        {R"("cylinder": [1, 1, 2], "sides": 4)", 4},
        {R"("cylinder": [0, 1, 3], "sides": 4)", 2},
        {R"("sphere": 1, "sides": 48)", 4 * pi / 3},
        {R"("dome": 1, "sides": 48)", 2 * pi / 3},
        {R"("torus": [2, 1], "sides": 48)", 2 * pi * 2 * 2.598f},
        {R"("lathe": [[1, 0], [1, 1], [0, 4]], "sides": 4)", 4},
        {R"("prism": [[1, 1], [1, 2], [0, 2], [0, 0], [2, 0], [2, 1]], "width": 2)", 6},
        {R"("prism": [[0, 0], [0, 2], [2, 2], [2, 0]], "width": 2, "bevel": 0.5)", 6.333f},
        {R"("tube": [[0, 0, 0, 1], [2, 0, 0, 1], [5, 0, 0, 0]], "sides": 4)", 6},
    };
    for (const auto& [keys, volume] : cases) {
        // A negative scale on one axis turns the winding around. Unless the triangles are flipped
        // back, the volume comes out negative.
        for (const char* scale : {"1", "[-1, 1, 1]"}) {
            SCOPED_TRACE(fmt::format("{} at scale {}", keys, scale));
            const Mesh mesh = PartModel(fmt::format(R"({}, "scale": {})", keys, scale)).mesh;
            // The margin is for the round shapes, whose 48 flat sides enclose slightly less than
            // the true curve.
            EXPECT_NEAR(Volume(mesh), volume, volume * 0.015f);
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const auto at = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
                // The winding must agree with the shading normal. Being strict, the check also
                // fails on triangles without area.
                ASSERT_GT(Dot(Cross(at(1).position - at(0).position, at(2).position - at(0).position), at(0).normal),
                          0);
            }
        }
    }
}

TEST(Shapes, HardEdgesShareOneOutlineNormal) {
    const Mesh cube = PartModel(R"("box": [2, 2, 2], "bevel": 0)").mesh;
    for (const MeshVertex& vertex : cube.vertices) {
        // The faces meeting at a corner keep their own normals for shading, but the outline normal
        // points along the diagonal for each of them. An outline pushed out along face normals
        // would tear open at the edges.
        EXPECT_THAT(vertex.outlineNormal, IsNear(Normalized(vertex.position)));
        // Each face of this cube lies at distance 1 from the center.
        EXPECT_FLOAT_EQ(Dot(vertex.normal, vertex.position), 1);
    }
}

TEST(Model, MirrorsPartsJointsAndSockets) {
    const Model post = ModelFrom(R"({"base": "Post"})");
    EXPECT_THAT(RestOf(post, "tipR").position, IsNear(Vec3(4, 3, 0)));
    EXPECT_THAT(RestOf(post, "tipL").position, IsNear(Vec3(-4, 3, 0)));
    EXPECT_THAT(RestOf(post, "tipL").rotation * axis::forward, IsNear(axis::left));
    // 36 indices are 12 triangles, as many as a box without bevel has.
    EXPECT_EQ(post.mesh.outlinedIndexCount, 36u);
    for (const MeshVertex& vertex : post.mesh.vertices) {
        const float x = vertex.position.x;
        EXPECT_EQ(post.joints[vertex.joint].name, x > 1 ? "armR" : x < -1 ? "armL" : "root");
    }
}

TEST(Model, RepeatsStepByStepAndNumbersTheCopies) {
    const Model model = PartModel(R"("socket": "s", "at": [0, 0, 2], "repeat": {"count": 3, "turn": [0, 90, 0]})");
    EXPECT_THAT(RestOf(model, "s1").position, IsNear(Vec3(0, 0, 2)));
    // The turn applies once more with each copy: the first stays at z = 2, the second comes to x =
    // 2 and the third to z = -2. Names count from 1.
    EXPECT_THAT(RestOf(model, "s3").position, IsNear(Vec3(0, 0, -2)));
}

TEST(Model, VariantRecolorsRemovesAddsAndScales) {
    const Model model = ModelFrom(R"({
        "base": "Post", "scale": 2, "palette": {"wood": "#0000ff"}, "remove": ["armL", "lamp"],
        "add": {"arm": [{"name": "lamp", "box": [1, 1, 1], "at": [0, 0, 5], "color": "cap"}]}})");
    EXPECT_EQ(model.clips, "Swaying");
    // Removing the arm takes the socket on it away too.
    EXPECT_FALSE(model.FindSocket("tipL"));
    EXPECT_THAT(RestOf(model, "tipR").position, IsNear(Vec3(8, 6, 0)));
    EXPECT_THAT(model.mesh.bounds.max, IsNear(Vec3(13, 8, 1)));
    // A beveled box has 44 triangles: 12 on its faces, 24 along its edges and 8 at its corners.
    EXPECT_EQ(model.mesh.TriangleCount(), 12 + 44);
    EXPECT_THAT(ColorsOf(model), UnorderedElementsAre(colors::blue.Packed(), Color{0, 0, 0.5f}.Packed()));
}

TEST(Model, FaultsNameTheirPlace) {
    // PartModel wraps the keys, so the faults lie under parts[0], and a nested group adds its own
    // index. Forty copies of a joint exceed the limit of 32.
    const std::pair<const char*, const char*> cases[]{
        {R"("box": [1, 1, 1], "sides": 5)", "Test.parts[0].sides: unknown key"},
        {R"("box": [1, 0, 1])", "parts[0].box: each side"},
        {R"("box": [1, 1, 1], "bevel": 0.5)", "parts[0].bevel: "},
        {R"("group": [{"sphere": 1, "color": "wod"}])", "group[0].color: \"wod\""},
        {R"("patch": [[0, 0], [2, 2], [2, 0], [0, 1]])", "patch: the outline crosses itself"},
        {R"("model": "Pots")", "no model \"Pots\""},
        {R"("model": "Egg")", "contains itself"},
        {R"("model": "Post", "remove": ["hat"])", "remove[0]: no part is named \"hat\""},
        {R"("joint": "a", "group": [{"socket": "a"}])", "already a joint or socket"},
        {R"("joint": "a", "repeat": {"count": 40})", "more than 32 joints"},
    };
    for (const auto& [keys, message] : cases) {
        EXPECT_THAT([keys] { PartModel(keys); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

TEST(Models, AllLoad) {
    for (const std::string& name : Models().Names()) {
        const Model* model = Models().Find(name);
        ASSERT_TRUE(model) << name;
        EXPECT_GT(model->mesh.TriangleCount(), 0) << name;
    }
}

namespace {

/// The names of a file of assets/models, in the order written.
std::vector<std::string> ModelsOf(std::string_view file) {
    const AssetFile source(AssetPath(fmt::format("models/{}.json", file)));
    std::vector<std::string> names;
    for (const auto& [name, entry] : source.Root().Members()) names.push_back(name);
    return names;
}

// The name must be that of an existing model, as the result of Find is used unchecked.
int Triangles(std::string_view name) {
    return Models().Find(name)->mesh.TriangleCount();
}

}  // namespace

// The budgets of docs/content.md, before outlines. A turret is its pedestal, column, trim, head and gun, and the
// soldier holds the heaviest of the player's guns.
TEST(Models, KeepToTheirTriangleBudgets) {
    std::vector<std::string> guns = ModelsOf("guns");
    std::ranges::copy(ModelsOf("shop-guns"), std::back_inserter(guns));
    const int heaviestGun = std::ranges::max(ModelsOf("shop-guns") | std::views::transform(Triangles));
    std::vector<std::string> zombies = ModelsOf("horde"), elites;
    std::ranges::copy(ModelsOf("specials"), std::back_inserter(zombies));
    zombies.insert(zombies.end(), {"Zombie", "ZombieBrute"});
    for (const std::string& dress : ModelsOf("dress")) {
        // Reads the base from the JSON source. Dresses on a zombie base share the zombies' budget,
        // and the rest count as elites.
        const std::string base = (*Models().Source().Find(dress))["base"].As<std::string>();
        (base.starts_with("Zombie") ? zombies : elites).push_back(dress);
    }
    for (const char* file : {"beasts", "monsters", "golems"}) {
        for (const std::string& name : ModelsOf(file)) {
            // Entries without clips are left out of this group, and likewise of the bandits below.
            if (!Models().Find(name)->clips.empty()) elites.push_back(name);
        }
    }
    std::vector<std::string> bandits;
    for (const char* file : {"bandits", "hired"}) {
        for (const std::string& name : ModelsOf(file)) {
            if (!Models().Find(name)->clips.empty()) bandits.push_back(name);
        }
    }
    std::vector<std::string> soldiers = ModelsOf("outfits");
    soldiers.push_back("Soldier");
    const std::vector<std::string> bosses{"Behemoth",  "Chimera", "DemonLord",     "Plaguebringer",
                                          "Thornvine", "Tank",    "DefenseSystem", "Heli"};
    std::vector<std::string> walls, chests{"Chest", "ChestRare", "ChestEpic", "ChestLegendary"};
    for (int level = 1; level <= 5; ++level) walls.push_back(fmt::format("WallModel_Lv_{}", level));

    const struct {
        const char* what;
        int budget;
        std::vector<std::string> models;
        // Added to each model of the row before comparing. Only the soldiers set it, so a soldier
        // may use 1400 less the heaviest gun.
        int extra = 0;
    } budgets[]{
        {"soldier with gun", 1400, soldiers, heaviestGun},
        {"zombie", 700, zombies},
        {"bandit", 1000, bandits},
        {"elite", 1500, elites},
        {"boss", 2500, bosses},
        {"gun", 450, guns},
        {"chest", 450, chests},
        {"wall", 320, walls},
    };
    for (const auto& [what, budget, models, extra] : budgets) {
        for (const std::string& name : models) EXPECT_LE(Triangles(name) + extra, budget) << what << ": " << name;
    }
    const int stand = Triangles("TurretPedestal") + Triangles("TurretColumn") + Triangles("TurretTrim3");
    for (const std::string& name : ModelsOf("turrets")) {
        // Each head stands for one turret; other entries are skipped here.
        if (!name.ends_with("TurretHead")) continue;
        // Cuts off "Head" but keeps "Turret", so that adding "Gun" gives the name of the matching
        // gun.
        const std::string kind = name.substr(0, name.size() - std::string_view("Head").size());
        EXPECT_LE(stand + Triangles(name) + Triangles(kind + "Gun"), 800) << "turret: " << kind;
    }
}
