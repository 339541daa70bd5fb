#include "content/ui/InterfaceRoot.h"

#include "content/ui/Catalogue.h"
#include "content/ui/ResultScreens.h"
#include "content/ui/UpgradeChoice.h"
#include "game/ui/GUIManager.h"

void BuildGUIManager(Node& root) {
    auto& ui = root.Add<GUIManager>();
    FillCatalogue(ui);
    FillItemLooks(ui);
    AddUpgradeChoice(root);
    ui.revivePrefab = Template("Revive", BuildReviveScreen);
    ui.levelCompletePrefab = Template("LevelComplete", BuildLevelCompleteScreen);
}
