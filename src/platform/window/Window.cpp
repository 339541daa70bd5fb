#include "platform/window/Window.h"

#include <SDL.h>

#include "platform/LaunchError.h"
#include "platform/Log.h"

namespace {

constexpr int tallestStartHeight = 1200;
constexpr int leastHeight = 400;
constexpr float startShareOfDesktop = 0.9f;

[[noreturn]] void Fail(std::string_view problem) {
    throw LaunchError(fmt::format("{} ({})", problem, SDL_GetError()));
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and complains about each one it tries.
void ChooseVideoDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool hasX11 = IsSet("DISPLAY");
    const bool hasWayland = IsSet("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland) throw LaunchError("there is no display to open a window on (DISPLAY is not set)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "x11,wayland" : "wayland");
}

/// The place, cut down to the display that holds its top edge, if one does: a display may have gone, or shrunk.
std::optional<WindowPlace> OnADisplay(WindowPlace place) {
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0) continue;
        const SDL_Point topMiddle{place.x + place.width / 2, place.y};
        if (!SDL_PointInRect(&topMiddle, &usable)) continue;
        place.width = std::clamp(place.width, leastHeight / 2, usable.w);
        place.height = std::clamp(place.height, leastHeight, usable.h);
        return place;
    }
    return std::nullopt;
}

/// In the middle of the first display, as high as it comfortably fits and twice as high as wide.
WindowPlace FirstPlace() {
    SDL_Rect desktop{.h = tallestStartHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int width =
        std::clamp(static_cast<int>(desktop.h * startShareOfDesktop), leastHeight, tallestStartHeight) / 2;
    return {.x = SDL_WINDOWPOS_CENTERED, .y = SDL_WINDOWPOS_CENTERED, .width = width, .height = width * 2};
}

SDL_Window* Open(const char* title, const WindowPlace& place) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (place.isMaximized) flags |= SDL_WINDOW_MAXIMIZED;
    SDL_Window* window = SDL_CreateWindow(title, place.x, place.y, place.width, place.height, flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, leastHeight / 2, leastHeight);
    return window;
}

}  // namespace

Window::Library::Library() {
    ChooseVideoDriver();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot reach the display");
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(const char* title, std::optional<WindowPlace> lastPlace)
    : placeToOpen(lastPlace ? OnADisplay(*lastPlace) : std::nullopt),
      window(Open(title, placeToOpen.value_or(FirstPlace())), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("this display has no OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(1);
    SetTyping(false);
    Measure();
    KeepPlace();
}

Window::~Window() = default;

void Window::SetIcon(int width, int height, const std::vector<std::uint32_t>& pixels) {
    // The surface only borrows the pixels, and SDL copies them.
    void* data = const_cast<std::uint32_t*>(pixels.data());
    const Owned<SDL_Surface> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::Show() {
    SDL_ShowWindow(window.get());
    // Only a window that is shown has a frame, and the system may have placed the frame where its inside was meant to
    // be.
    if (placeToOpen) SDL_SetWindowPosition(window.get(), placeToOpen->x, placeToOpen->y);
}

const std::vector<InputEvent>& Window::Poll() {
    events.clear();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            isClosed = true;
        } else if (event.type != SDL_WINDOWEVENT) {
            // The system also sends the wheel to a window without the focus. Kept, it would all act at once on its
            // return.
            if (event.type != SDL_MOUSEWHEEL || !IsAway()) translator.Translate(event, metrics, events);
        } else {
            const Uint8 change = event.window.event;
            const bool isLoss = change == SDL_WINDOWEVENT_FOCUS_LOST;
            if (isLoss || change == SDL_WINDOWEVENT_FOCUS_GAINED) hasLostFocus = isLoss;
            isExposed = isExposed || change == SDL_WINDOWEVENT_EXPOSED;
            if (isLoss || IsMinimized()) {
                translator.LetGoOfEverything(events);
            } else {
                Measure();
                SettleIntoPlace();
            }
        }
    }
    return events;
}

void Window::WaitForEvents() {
    // A request to quit that comes as a signal wakes nobody.
    constexpr int longestSleepMilliseconds = 250;
    SDL_WaitEventTimeout(nullptr, longestSleepMilliseconds);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

WindowPlace Window::Place() const {
    WindowPlace place = normalPlace;
    place.isMaximized = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) != 0;
    return place;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Only a full-screen window lies under the system's bars.
SafeInsets Window::Insets() const {
    const int display = SDL_GetWindowDisplayIndex(window.get());
    SDL_Rect whole{};
    SDL_Rect usable{};
    const bool isFullScreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!isFullScreen || SDL_GetDisplayBounds(display, &whole) || SDL_GetDisplayUsableBounds(display, &usable))
        return {};

    const auto reach = [this](int points, int barPixels) {
        return std::max(static_cast<int>(points * metrics.pixelsPerPoint) - barPixels, 0);
    };
    return {.top = reach(usable.y - whole.y, metrics.picture.y),
            .bottom = reach(whole.y + whole.h - usable.y - usable.h, metrics.picture.y),
            .left = reach(usable.x - whole.x, metrics.picture.x),
            .right = reach(whole.x + whole.w - usable.x - usable.w, metrics.picture.x)};
}

Device Window::MakeDevice() {
    const auto openLink = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
    };
    return {.openLink = openLink, .setTyping = [this](bool isTyping) { SetTyping(isTyping); }};
}

Haptics Window::MakeHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() == 0) return {};
    SDL_Haptic* device = SDL_HapticOpen(0);  // Closed with the library.
    if (!device || SDL_HapticRumbleInit(device) != 0) return {};
    return {[device](float strength, int milliseconds) { SDL_HapticRumblePlay(device, strength, milliseconds); }};
}

void Window::Measure() {
    int pointWidth = 0;
    SDL_GetWindowSize(window.get(), &pointWidth, nullptr);
    SDL_GL_GetDrawableSize(window.get(), &metrics.pixelWidth, &metrics.pixelHeight);
    metrics.pixelsPerPoint = static_cast<float>(metrics.pixelWidth) / std::max(pointWidth, 1);
    metrics.picture = Letterbox(metrics.pixelWidth, metrics.pixelHeight);

    constexpr Uint32 notItsOwnPlace =
        SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_HIDDEN;
    if ((SDL_GetWindowFlags(window.get()) & notItsOwnPlace) == 0) KeepPlace();
}

// The system may have put its frame where the inside was meant to be. Once it has told how high the frame is, the
// window can go where it was.
void Window::SettleIntoPlace() {
    int frameTop = 0;
    if (!placeToOpen || SDL_GetWindowBordersSize(window.get(), &frameTop, nullptr, nullptr, nullptr) != 0 ||
        frameTop == 0 || (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) != 0)
        return;
    SDL_SetWindowPosition(window.get(), placeToOpen->x, placeToOpen->y);
    placeToOpen.reset();
}

void Window::KeepPlace() {
    SDL_GetWindowPosition(window.get(), &normalPlace.x, &normalPlace.y);
    SDL_GetWindowSize(window.get(), &normalPlace.width, &normalPlace.height);
}

void Window::SetTyping(bool isTyping) {
    translator.isTyping = isTyping;
    isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}
