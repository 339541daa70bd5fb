/*
 * Starts the real program with a display, options, a configuration or a data folder that it must
 * turn down. `ExpectRefusal` does the work for each test: the program must exit with an error and
 * one line on stderr, and leave the save as it was and the scratch folder's `new` unmade.
 */
#include "app/Shell.h"
#include "support/GameTest.h"

using testing::HasSubstr;
using testing::MatchesRegex;

class BadLaunch : public GameTest {
protected:
    void SetUp() override {
        Put("kept", 7);
        // Serves twice: as a configuration with an unplayable wave count, and as a plain file
        // where a folder would be needed.
        files::Write(scratch.Path() / "file", R"({"BalanceConfig": {"WaveCount": 0}})");
    }

    /// The time limit only ends a game that started although it should not have.
    void ExpectRefusal(const std::string& environment, const std::string& options, const std::string& complaint) {
        const auto before = FilesOfTheSave();
        // The shell variables are set in a command of their own, so that `$SAVE` and `$SCRATCH` in
        // the options expand. Stderr goes to the pipe before stdout is thrown away, so only
        // complaints are read.
        const ShellResult result =
            RunInShell(fmt::format("SAVE='{}' SCRATCH='{}'; env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} "
                                   "timeout 60 ./islehold {} 2>&1 >/dev/null",
                                   game.settings.dataFolder.string(), scratch.Path().string(), environment, options));
        EXPECT_NE(result.status, 0) << options;
        // `timeout` also ends with a status other than 0, so it is this single line that tells a
        // refusal from a game that ran on.
        EXPECT_THAT(result.output, MatchesRegex("islehold: [^\n]+\n")) << options;
        EXPECT_THAT(result.output, HasSubstr(complaint));
        EXPECT_EQ(FilesOfTheSave(), before) << options;
        EXPECT_FALSE(exists(scratch.Path() / "new")) << options;
    }

    std::map<std::string, std::filesystem::file_time_type> FilesOfTheSave() const {
        std::map<std::string, std::filesystem::file_time_type> times;
        for (const auto& file : std::filesystem::directory_iterator(game.settings.dataFolder)) {
            times[file.path().filename()] = file.last_write_time();
        }
        return times;
    }

    const std::string offscreen = "SDL_VIDEODRIVER=offscreen";
    const files::TemporaryFolder scratch;
};

TEST_F(BadLaunch, WithoutADisplay) {
    ExpectRefusal("", "--data-dir $SCRATCH/new", "display");
    ExpectRefusal("DISPLAY=:4711", "--data-dir $SCRATCH/new", "display");
}

TEST_F(BadLaunch, WithBadOptionsOrConfiguration) {
    ExpectRefusal(offscreen, "--data-dir $SCRATCH/new --fly", "--fly");
    ExpectRefusal(offscreen, "--data-dir $SCRATCH/new --config", "--config");
    ExpectRefusal(offscreen, "--data-dir $SCRATCH/new --config $SCRATCH/absent.json", "absent.json");
    ExpectRefusal(offscreen, "--data-dir $SCRATCH/new --config $SCRATCH/file", "BalanceConfig.WaveCount");
}

TEST_F(BadLaunch, WithADataFolderThatCannotBeMadeOrIsInUse) {
    ExpectRefusal(offscreen, "--data-dir $SCRATCH/file/save", "file/save");
    ExpectRefusal(offscreen + " XDG_DATA_HOME=$SCRATCH/file", "", "file/islehold");
    // The fixture's own game holds this folder.
    ExpectRefusal(offscreen, "--data-dir $SAVE", "another copy");
}
