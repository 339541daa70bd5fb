/*
 * Turns the command line into calls of the gallery's sections and writes their pictures into one
 * folder. Close-ups and chosen effects come first, then the named sections, or all of them when
 * nothing was picked.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "gallery/Sections.h"

namespace {

// The keys are also the values that `--only` accepts, and the map's sorted order is the drawing
// order.
const std::map<std::string, void (*)(Studio&)> sections{
    {"effects", DrawEffects}, {"levels", DrawLevels}, {"models", DrawModels}, {"sprites", DrawSprites}, {"ui", DrawUi},
};

void Draw(const std::filesystem::path& folder, const std::vector<std::string>& only, const CloseUp& closeUp,
          const std::vector<std::string>& effects) {
    std::filesystem::create_directories(folder);
    Studio studio(folder);
    // With empty lists this and the next call write nothing, so neither needs a check.
    DrawCloseUp(studio, closeUp);
    DrawChosenEffects(studio, effects);
    const bool drawsAll = only.empty() && closeUp.models.empty() && effects.empty();
    for (const auto& [name, draw] : sections) {
        if (drawsAll || std::ranges::count(only, name) > 0) draw(studio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::vector<std::string> only;
    CloseUp closeUp;
    std::vector<std::string> effects;
    CLI::App options("Draws labeled contact sheets of Islehold's art.", "islehold-gallery");
    options.add_option("DIR", folder, "Where to write the pictures")->required();
    options.add_option("--only", only, "Draw only these sections")->check(CLI::IsMember(sections));
    options.add_option("--effect", effects, "Draw only these effects");
    auto* models = options.add_option("--model", closeUp.models, "Draw only these models, large");
    options.add_option("--clip", closeUp.clips, "Of their clips, only these")->needs(models);
    options.add_option("--hold", closeUp.held, "A model to put in their right hand")->needs(models);
    options.add_option("--heading", closeUp.heading, "Where they face in their clips; 180 is the camera")
        ->needs(models);

    return RunProgram(options, argc, argv, [&] {
        bool hasFailed = false;
        // A logged error does not stop the drawing; it is remembered, so that the exit code is 1
        // after the remaining pictures are written.
        const Log::Listener errors([&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Error; });
        Draw(folder, only, closeUp, effects);
        return hasFailed ? 1 : 0;
    });
}
