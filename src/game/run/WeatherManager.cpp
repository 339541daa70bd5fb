#include "game/run/WeatherManager.h"

#include "game/core/RootManager.h"

void WeatherManager::OnCreate() {
    RootManager::weatherManager = this;
}
