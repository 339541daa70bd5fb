#include "game/core/save/SaveFailureNotice.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

void SaveFailureNotice::OnCreate() {
    Service<Scenes>().KeepAcrossScenes(node());
    Service<Prefs>().onWriteFailed.Subscribe(*this, [this] { Start(Show()); });
}

Routine SaveFailureNotice::Show() {
    // A disk that is nearly full fails now and then, and must not nag.
    Service<Prefs>().onWriteFailed.Unsubscribe(*this);
    const Ref shown = Instantiate(banner, {.parent = &node()});
    co_await RealSeconds(shownSeconds);
    Destroy(shown);
}
