#pragma once

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"

/// The places in a frame where a service can work, in order. A frame runs one update of the scene, or several even
/// ones when it is long, and then commits; drawing follows the frame and is the application's job.
enum class Phase {
    // In every update:
    SceneChange,
    // In the first update alone: the later ones see no new taps.
    Input,
    // Pending first frames; then, for each physics step that is due, `OnPhysicsStep` hooks and these three:
    Steering,
    Simulation,
    Contacts,
    // Once an update, when the steps are done:
    Interpolation,
    // `OnFrame` hooks, then routines.
    Tweens,
    Animation,
    // `OnLateFrame` hooks.
    Cameras,
    Effects,
    Layout,
    // Destruction. Once a frame, after its last update:
    Commit,
};

/// What `Time` reads.
struct FrameTime {
    /// Sums of frame times miss round figures by a hair; this keeps a wait of 0.1 s at six frames.
    static constexpr double tolerance = 1e-5;

    double now = 0;
    double unscaledNow = 0;
    double physicsBacklog = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float unscaledFrameDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::int64_t update = 0;
    bool isInUpdate = false;
    bool isInPhysicsStep = false;

    /// A pause taken during an update holds from that update's start: the game time it has counted so far is taken
    /// back, so that nothing after the pause in it (delayed calls, routines, tweens, physics steps) moves the game on.
    void Pause();
};

/// The scene, the frame loop and the services of one launch. There is one at a time, and all state dies with it.
class Engine {
public:
    Engine(Clock& clock, std::uint64_t seed);
    /// Destroys every node, with its hooks, and then the services, the youngest first.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() { return *current; }
    static bool Exists() { return current != nullptr; }

    /// Runs one frame: input once, then the scene in even updates of at most 1/30 s, then the commit.
    void Frame();
    /// The time since the last frame will not count for the next.
    void SkipElapsedTime() { lastClockSeconds = clock.Seconds(); }
    /// Sends `OnQuit` and commits what that saved.
    void Quit();

    /// Runs `work` in that phase of every frame from now on, after whatever was registered before it.
    void On(Phase phase, std::function<void()> work);

    /// Makes a service that needs arguments. It must come before the first use of `Service<T>()`.
    template <class T, class... Args>
    T& Provide(Args&&... args) {
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        AddService(service, slot<T>);
        return *service;
    }

    /// Takes over a service that is known by its interface.
    template <class Interface>
    Interface& ProvideAs(std::unique_ptr<Interface> service) {
        Interface& provided = *service;
        AddService(std::move(service), slot<Interface>);
        return provided;
    }

    /// Null when nothing has made it yet.
    template <class T>
    static T* FindService() {
        return static_cast<T*>(slot<T>);
    }

    /// The hidden parent of all roots.
    Node& Top() { return *top; }
    int NodeCount() const;

    Clock& clock;
    FrameTime time;
    /// For everything that decides play. Looks and sounds draw from `cosmeticRandom`, so that quality settings and
    /// headless runs do not change a game.
    Random random;
    Random cosmeticRandom;
    RoutineRunner routines;

private:
    friend class Behaviour;
    friend class Template;
    friend void Destroy(Ref<Node>, float);
    friend void Destroy(Ref<Behaviour>, float);
    friend void DestroyNow(Ref<Node>);
    friend void DestroyNow(Ref<Behaviour>);

    struct OwnedService {
        std::shared_ptr<void> object;
        void** slot;
    };
    struct Sentence {
        Ref<Node> node;
        Ref<Behaviour> behaviour;
        double due;
    };

    void AddService(std::shared_ptr<void> object, void*& serviceSlot);
    Node& Prototypes() { return *prototypes; }
    void Enlist(Behaviour& behaviour);

    /// One update of the scene, `elapsed` unscaled seconds on from the last.
    void Update(double elapsed, bool readsInput);
    void AdvanceTime(double elapsed);
    double DueAfter(float delay) const;
    void Run(Phase phase);
    void RunFirstFrames();
    void RunHooks(std::vector<Ref<Behaviour>>& list, Behaviour::Hook kind, void (Behaviour::*hook)());
    void RunPhysicsSteps();

    void DestroyLater(Node& node, float delay);
    void DestroyLater(Behaviour& behaviour, float delay);
    void DestroyNow(Node& node);
    void DestroyNow(Behaviour& behaviour);
    void RunDestruction();

    static inline Engine* current = nullptr;
    template <class T>
    static inline void* slot = nullptr;

    double lastClockSeconds;
    std::unique_ptr<Node> top;
    std::unique_ptr<Node> prototypes;
    std::vector<OwnedService> services;
    std::array<std::list<std::function<void()>>, static_cast<int>(Phase::Commit) + 1> phases;

    std::vector<Ref<Behaviour>> awaitingFirstFrame;
    std::vector<Ref<Behaviour>> physicsStepHooks;
    std::vector<Ref<Behaviour>> frameHooks;
    std::vector<Ref<Behaviour>> lateFrameHooks;

    std::vector<Sentence> sentences;
    std::vector<std::unique_ptr<Object>> graveyard;
};

/// The running engine's one `T`, made on first use unless it was provided. This is how the engine's systems and the
/// game's singletons live exactly as long as a launch. A service that works every frame calls `Engine::On` when made.
template <class T>
T& Service() {
    if (T* service = Engine::FindService<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return Engine::Current().Provide<T>();
    } else {
        throw std::logic_error(detail::TypeName(typeid(T)) + " has not been provided");
    }
}

inline Random& Rng() {
    return Engine::Current().random;
}
inline Random& CosmeticRng() {
    return Engine::Current().cosmeticRandom;
}

/// The first `T` on any active node, or null. Walks the whole scene.
template <class T>
T* FindInScene(Search search = Search::ActiveOnly) {
    return Engine::Current().Top().FindInChildren<T>(search);
}
