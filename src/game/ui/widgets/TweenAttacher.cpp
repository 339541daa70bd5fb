/*
 * Registers the node's tween on the first frame and withdraws it on destruction, if the manager
 * still exists.
 */
#include "game/ui/widgets/TweenAttacher.h"

#include "game/ui/GUIManager.h"

void TweenAttacher::OnFirstFrame() {
    tween = node().Get<LoopingTween>();
    Gui().RegisterUIAnimation(tween);
}

void TweenAttacher::OnDestroy() {
    if (RootManager::uiManager) Gui().UnRegisterUIAnimation(tween);
}
