#include "app/browser/BrowserGame.h"

#include "app/browser/Survey.h"
#include "engine/audio/Audio.h"
#include "engine/math/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Guard.h"
#include "platform/Files.h"
#include "platform/browser/Page.h"
#include "publisher/LocalPublisher.h"

namespace {

/// A refresh that comes this much too early still gets its frame, or a display of 60 Hz would lose some to jitter.
constexpr double earlySeconds = 0.003;

// The data folder is memory that dies with the page. Of its files, only the count of launches is ever read again.
const std::filesystem::path dataFolder = "/tmp";
const std::filesystem::path launchesFile = dataFolder / LocalPublisher::launchesFile;
constexpr const char* launchesKey = "launches";

App::Settings PrepareLaunch(float loadingBarStart) {
    page::OpenGraphics();
    if (const auto launches = page::ReadStorage(launchesKey)) files::Write(launchesFile, *launches);
    return {.dataFolder = dataFolder,
            .config = LoadRemoteConfig(files::ProgramFolder() / "config/standard.json"),
            .seed = static_cast<std::uint64_t>(SystemClock().UtcMicroseconds()),
            .loadingBarStart = loadingBarStart,
            .device = page::MakeDevice(),
            .haptics = page::MakeHaptics()};
}

}  // namespace

BrowserGame::BrowserGame(float loadingBarStart) : app(clock, store, PrepareLaunch(loadingBarStart)) {
    if (const auto launches = files::Read(launchesFile)) page::WriteStorage(launchesKey, *launches);
    Service<Audio>().UseSpeaker(Speaker::OpenDefault());
}

void BrowserGame::Resize(int width, int height, float top, float right, float bottom, float left) {
    picture = Letterbox(width, height);
    bottomLeft = Vec2(picture.x, height - picture.y - picture.height);
    auto& screen = Service<Screen>();
    screen.size = Vec2(picture.width, picture.height);
    screen.safeInsetTop = std::max(top - picture.y, 0.0f);
    screen.safeInsetBottom = std::max(bottom - bottomLeft.y, 0.0f);
    screen.safeInsetLeft = std::max(left - picture.x, 0.0f);
    screen.safeInsetRight = std::max(right - picture.x, 0.0f);
}

void BrowserGame::Point(const std::string& kind, int finger, float x, float y) {
    translator.Point(finger, {ParseEnum<PointerEvent::Kind>(kind).value(), 0, x, y}, picture, events);
}

void BrowserGame::TurnWheel(float x, float y, float horizontalSteps, float verticalSteps) {
    // The browser also sends the wheel to a page that has lost the focus. Kept, it would all act at once on its return.
    if (isStopped) return;
    InputTranslator::Turn({x, y, horizontalSteps, verticalSteps}, picture, events);
}

bool BrowserGame::PressKey(const std::string& code, const std::string& change) {
    const std::optional<KeyCode> key = ParseEnum<KeyCode>(code);
    if (key) translator.PressKey(*key, ParseEnum<KeyChange>(change).value(), events);
    return key.has_value();
}

void BrowserGame::LetGoOfEverything() {
    translator.LetGoOfEverything(events);
}

void BrowserGame::Turn() {
    const double now = clock.Seconds();
    if (now < nextFrameAt - earlySeconds) return;
    nextFrameAt = now + pacer.SecondsUntilNextFrame(now);

    for (const InputEvent& event : events) app.Send(event);
    events.clear();
    app.Frame();
    Guarded("drawing", [&] { Service<Renderer>().Draw(bottomLeft); });
}

void BrowserGame::SetStopped(bool stop) {
    isStopped = stop;
    Service<Audio>().SetSilenced(isStopped);
    isStopped ? LetGoOfEverything() : app.Resume();
}

void BrowserGame::RebuildGraphics() {
    Service<Gpu>().ContextLost();
    page::OpenGraphics();
}

std::string BrowserGame::Survey() const {
    return SurveyGame(Vec2(picture.x, picture.y));
}
