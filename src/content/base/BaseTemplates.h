#pragma once

struct PrefabData;

/// "Wall" and its five models, "MoneyModel", "ZoneInteractPopUp" and "TutorialFinger".
void AddBaseTemplates(PrefabData& data);
