/*
 * Loads a folder of flawed JSON files and checks that each fault is logged with its file and entry
 * while the good entry can still be found.
 */
#include "engine/assets/AssetLibrary.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AssetLibrary, NamesTheFileAndEntryOfEveryFaultAndKeepsTheRest) {
    const files::TemporaryFolder folder;
    files::Write(folder.Path() / "a.json",
                 R"({"Good": {"size": [1, 2]}, "Short": {"size": [1]}, "Typo": {"sise": 1}})");
    files::Write(folder.Path() / "b.json", R"({"Good": {}})");
    files::Write(folder.Path() / "c.json", "{");
    const AssetLibrary<Vec2> sizes("size", folder.Path(), [](const std::string&, const AssetValue& entry) {
        // Comes before the size is read, so Typo is reported for its unknown key and not for the
        // size it lacks.
        entry.AllowOnly({"size"});
        return entry.Get<Vec2>("size");
    });

    EXPECT_EQ(*sizes.Find("Good"), Vec2(1, 2));
    // Short and Absent are asked for twice but appear once each in the log below, so a failed name
    // is reported only the first time.
    for (const char* name : {"Short", "Typo", "Absent", "Short", "Absent"}) EXPECT_EQ(sizes.Find(name), nullptr);
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre(HasSubstr("b.json: Good: the name is already used"), HasSubstr("c.json: "),
                            HasSubstr("a.json: Short.size: expected 2 numbers"),
                            HasSubstr("a.json: Typo: unknown key \"sise\""), "there is no size \"Absent\""));
    EXPECT_TRUE(MissingAssets().contains("size Absent"));
}
