#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/core/startup/LoadingController.h"

/// The bar of the loading scene, which owns it.
class LoadingScreenView : public Behaviour {
public:
    Ref<Image> _loadingBar;
    Ref<Quarro::LoadingController> _controller;

    void UpdateTimer(float progress) { _loadingBar->SetFillAmount(progress); }

private:
    void OnLateFrame() override { UpdateTimer(_controller->LoadingProgress()); }
};
