/*
 * Runs a whole `App` frame by frame on a clock that moves only when told, over a store in memory
 * that can refuse to write. `RunSeconds` plays time at 60 frames a second, and a test then looks
 * at the screen, the store or the game's own time.
 */
#include "drive/Aiming.h"
#include "support/GameTest.h"

namespace {

/// A disk that can be made to fill up.
class FillingStore final : public Store {
public:
    bool isFull = false;
    PrefValues written;

    PrefValues Load() override { return written; }
    void Commit(const PrefValues& values, const PrefKeys&) override {
        if (isFull) throw StoreError("the disk is full");
        written = values;
    }
    PrefValues LoadBackup() override { return {}; }
    void SaveBackup(const PrefValues&) override {}
};

}  // namespace

class Application : public testing::Test {
protected:
    void RunSeconds(int seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            clock.Advance(1.0 / 60);
            app.Frame();
        }
    }

    VirtualClock clock;
    FillingStore store;
    files::TemporaryFolder folder;
    // Last, because it is built from the three above and must be destroyed before them.
    App app{clock, store, {.dataFolder = folder.Path()}};
};

TEST_F(Application, AFailedSaveIsShownOnceAndMadeUpFor) {
    const auto failToSave = [this](int value) {
        store.isFull = true;
        Service<Prefs>().SetInt("key", value);
        RunSeconds(2);
        store.isFull = false;
        EXPECT_EQ(TakeLoggedErrors().size(), 1u);
    };
    failToSave(1);
    EXPECT_TRUE(IsTextVisible("can't be saved"));
    RunSeconds(10);
    EXPECT_EQ(store.written["key"], PrefValue(1));

    failToSave(2);
    EXPECT_FALSE(IsTextVisible("can't be saved"));
}

TEST_F(Application, TimeSpentMinimizedDoesNotCount) {
    RunSeconds(2);
    // An hour passes without a frame, and `Resume` must drop it: 2 s + 1 s = 3 s, not 3603.
    clock.Advance(3600);
    app.Resume();
    RunSeconds(1);
    EXPECT_NEAR(Time::UnscaledNow(), 3, 0.001);
}
