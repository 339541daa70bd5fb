#include <CLI/CLI.hpp>

#include "gallery/Sections.h"

namespace {

const std::map<std::string, void (*)(Studio&)> sections{
    {"levels", DrawLevels},
    {"models", DrawModels},
    {"sprites", DrawSprites},
};

void Draw(const std::filesystem::path& folder, const std::vector<std::string>& only, const CloseUp& closeUp) {
    std::filesystem::create_directories(folder);
    Studio studio(folder);
    DrawCloseUp(studio, closeUp);
    const bool drawsAll = only.empty() && closeUp.models.empty();
    for (const auto& [name, draw] : sections) {
        if (drawsAll || std::ranges::count(only, name) > 0) draw(studio);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::vector<std::string> only;
    CloseUp closeUp;
    CLI::App options("Draws labeled contact sheets of Islehold's art.");
    options.add_option("DIR", folder, "Where to write the pictures")->required();
    options.add_option("--only", only, "Draw only these sections")->check(CLI::IsMember(sections));
    auto* models = options.add_option("--model", closeUp.models, "Draw only these models, large");
    options.add_option("--clip", closeUp.clips, "Of their clips, only these")->needs(models);
    options.add_option("--hold", closeUp.held, "A model to put in their right hand")->needs(models);
    options.add_option("--heading", closeUp.heading, "Where they face in their clips; 180 is the camera")
        ->needs(models);
    CLI11_PARSE(options, argc, argv);

    bool hasFailed = false;
    const Log::Listener listener([&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Error; });
    try {
        Draw(folder, only, closeUp);
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
    }
    return hasFailed ? 1 : 0;
}
