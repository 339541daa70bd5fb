/*
 * Checks how records become text and how saved values survive launches, damage and failing writes.
 * The `Record` tests turn a `Bag` into JSON and back. The `Saves` tests call `Launch` several
 * times on one folder, and each call opens the store, runs the given code and one frame, and
 * closes everything, so a later launch sees only what reached the disk.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/prefs/Record.h"
#include "engine/prefs/SqliteStore.h"
#include "platform/Files.h"
#include "platform/LaunchError.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Kind { Plain, Rare };

struct Item {
    std::string name;
    int level = 1;

    // As `self` is a template parameter, one list of fields can serve a constant object that is
    // written and a changeable one that is read. The order of the calls is the order in the text.
    static void Fields(auto& self, auto&& field) {
        field("name", self.name);
        field("level", self.level);
    }
    // Reading checks this: an item with level 0 makes the whole bag fail to load.
    bool IsSound() const { return level > 0; }
};

struct Bag {
    float weight = 1;
    bool isOpen = false;
    Kind kind = Kind::Rare;
    // The default item shows that reading `items` replaces the list and does not add to it.
    std::vector<std::shared_ptr<Item>> items{std::make_shared<Item>("starter")};

    static void Fields(auto& self, auto&& field) {
        field("weight", self.weight);
        field("isOpen", self.isOpen);
        field("kind", self.kind);
        field("items", self.items);
    }
};

TEST(Record, IsWrittenInFieldOrderAndReadOverItsDefaults) {
    EXPECT_EQ(ToJson(Bag()), R"({"weight":1.0,"isOpen":false,"kind":1,"items":[{"name":"starter","level":1}]})");
    // An unknown key is skipped, the order of keys does not matter, and what is absent keeps its
    // default, as `level` does in the first item and `name` in the second.
    const auto bag = FromJson<Bag>(R"({"unknown":[1],"items":[{"name":"a \"b\"\n"},{"level":3}],"weight":0.1})");
    EXPECT_EQ(
        ToJson(bag.value()),
        R"({"weight":0.1,"isOpen":false,"kind":1,"items":[{"name":"a \"b\"\n","level":1},{"name":"","level":3}]})");
}

TEST(Record, DamagedTextIsRefused) {
    // The nesting is under a key that `Bag` does not have, so even skipping it must not use up the
    // stack.
    const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})";
    // Each text fails for a reason of its own, such as a wrong type at the top, an end that is cut
    // off, 1e300 for a float that holds about 3.4e38, or 99999999999 for an enum kept as an int.
    const std::vector<std::string> texts{"",
                                         "7",
                                         "[]",
                                         R"({"weight":1.5)",
                                         R"({"weight":"1"})",
                                         R"({"weight":1e300})",
                                         R"({"kind":99999999999})",
                                         R"({"items":[null]})",
                                         R"({"items":[{"level":0}]})",
                                         deep};
    for (const std::string& text : texts) EXPECT_FALSE(FromJson<Bag>(text)) << text.substr(0, 40);
}

class Saves : public testing::Test {
protected:
    /// Runs `play` in a launch of its own, then one frame.
    void Launch(const std::function<void(Prefs&)>& play) {
        // Store and engine live only until this function returns, which frees the folder for the
        // next launch.
        SqliteStore store(folder.Path());
        Engine engine(clock, 1);
        play(engine.Provide<Prefs>(store));
        engine.Frame();
    }

    files::TemporaryFolder folder;
    // It moves only when a test advances it, so both launches of a test see the same time.
    VirtualClock clock;
};

TEST_F(Saves, KeepTheirTypesAcrossLaunches) {
    Launch([](Prefs& prefs) {
        prefs.SetInt("zero", 0);
        prefs.SetFloat("share", 0.29f);
        prefs.SetString("digits", "12");
        prefs.SetDate("date", DateTime::UtcNow());
        const auto bag = std::make_shared<Bag>();
        SaveRecord("bag", bag);
        // The bag is changed after it was handed over, and the next launch reads 2: a shared
        // record is turned into text when the frame saves it, not at the call.
        bag->weight = 2;
    });
    Launch([](Prefs& prefs) {
        // The default of -1 tells a saved zero from a key that is absent.
        EXPECT_EQ(prefs.GetInt("zero", -1), 0);
        EXPECT_EQ(prefs.GetInt("absent", -1), -1);
        EXPECT_EQ(prefs.GetInt("digits", -1), -1);
        EXPECT_EQ(prefs.GetFloat("share"), 0.29f);
        EXPECT_EQ(prefs.GetDate("date"), DateTime::UtcNow());
        EXPECT_EQ(LoadRecord<Bag>("bag").value().weight, 2);
    });
}

// Most writes come back to a key that the save holds already, in the frame that wrote it or long after, and often
// name it through a buffer that is then written over.
TEST_F(Saves, AKeyWrittenAgainReachesTheDiskWithItsLastValue) {
    Launch([](Prefs& prefs) {
        prefs.SetInt("held", 1);
        prefs.SetInt("restored", 1);
        // Puts both keys on the disk first, so that the writes below change keys that the save
        // already holds.
        prefs.Commit();
        prefs.SetInt("held", 2);
        prefs.SetInt("restored", 2);
        // The last value equals the one on the disk, but a 2 was set in between and must not win.
        prefs.SetInt("restored", 1);
        std::string name = "first";
        prefs.SetInt(name, 1);
        prefs.SetInt(name, 3);
        // Writing over the buffer must not rename the key set through it, so the preferences need
        // their own copy of the name.
        name = "other";
        prefs.SetInt(name, 4);
        SaveRecord("made", std::make_shared<Bag>());
        // A plain value set after a record replaces it, although the record has not been written
        // yet.
        prefs.SetString("made", "set");
    });
    Launch([](Prefs& prefs) {
        EXPECT_EQ(prefs.GetInt("held"), 2);
        EXPECT_EQ(prefs.GetInt("restored"), 1);
        EXPECT_EQ(prefs.GetInt("first"), 3);
        EXPECT_EQ(prefs.GetInt("other"), 4);
        EXPECT_EQ(prefs.GetString("made"), "set");
        EXPECT_EQ(prefs.All().size(), 5u);
    });
}

TEST_F(Saves, ADamagedRecordIsSetAsideAndComesBackFromTheBackup) {
    Launch([](Prefs& prefs) {
        SaveRecord("bag", Bag{.weight = 5});
        prefs.KeepBackup();
        prefs.SetString("bag", "{cut");
        prefs.SetInt("other", 3);
    });
    Launch([](Prefs& prefs) {
        EXPECT_EQ(LoadRecord<Bag>("bag").value().weight, 5);
        // An int is no record, and the backup is older than this key, so there is nothing to fall
        // back on. The value is still set aside.
        EXPECT_FALSE(LoadRecord<Bag>("other"));
        prefs.SetString("bag", "{cut again");
        // The second damaged text gets a number in its key, so the first one is kept.
        LoadRecord<Bag>("bag");
    });
    Launch([](Prefs& prefs) {
        EXPECT_EQ(prefs.GetString("bag_damaged"), "{cut");
        EXPECT_EQ(prefs.GetString("bag_damaged_2"), "{cut again");
        EXPECT_EQ(prefs.GetInt("other_damaged"), 3);
    });
}

TEST_F(Saves, AFileThatIsNoDatabaseIsSetAsideForTheBackup) {
    Launch([](Prefs& prefs) {
        prefs.SetInt("gold", 40);
        prefs.KeepBackup();
    });
    const auto save = folder.Path() / "save.db";
    const std::string whole = files::Read(save).value();
    int number = 0;
    // SQLite takes an empty file for a new database, so that case has to be noticed separately.
    // The last one begins like a real save and breaks off after 5000 bytes.
    for (const std::string& damage : {std::string("not a database at all"), std::string(), whole.substr(0, 5000)}) {
        files::Write(save, damage);
        Launch([](Prefs& prefs) { EXPECT_EQ(prefs.GetInt("gold"), 40); });
        // The damaged file is kept byte for byte, under a number that counts up.
        EXPECT_EQ(files::Read(folder.Path() / fmt::format("save.db.damaged-{}", ++number)), damage);
    }
}

TEST_F(Saves, AreNotSharedWithASecondCopyNorKeptWhereTheyCannotBeWritten) {
    // Holds the folder for the whole test, which is what the second store runs into.
    const SqliteStore first(folder.Path());
    EXPECT_THAT([&] { SqliteStore{folder.Path()}; }, ThrowsMessage<LaunchError>(HasSubstr("another copy")));
    // `save.db` is a file, so no folder can be created below it.
    EXPECT_THAT([&] { SqliteStore{folder.Path() / "save.db" / "below"}; },
                ThrowsMessage<LaunchError>(HasSubstr("cannot write")));
}

TEST_F(Saves, AFailingWriteIsToldOnceAndRetried) {
    int timesTold = 0;
    Launch([&](Prefs& prefs) {
        prefs.onWriteFailed.Subscribe([&] { ++timesTold; });
        prefs.SetString("large", std::string(4'000'000, 'x'));
        prefs.SetInt("small", 1);

        // A limit on the size of files stands in for a full disk.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered, because a process may raise that again up to the hard
        // one.
        const rlimit tight{.rlim_cur = 2'000'000, .rlim_max = usual.rlim_max};
        // By default this signal ends the process. When it is ignored, the write that goes over
        // the limit fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        prefs.Commit();
        // The second failure in a row must not be told or logged again.
        prefs.Commit();
        setrlimit(RLIMIT_FSIZE, &usual);
    });
    EXPECT_EQ(timesTold, 1);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("could not be saved")));
    // Both values are there because the frame at the end of the first launch tried again, after
    // the limit was lifted.
    Launch([](Prefs& prefs) { EXPECT_EQ(prefs.All().size(), 2u); });
}

}  // namespace
