#include "content/ui/InterfaceRoot.h"

#include "content/ui/Catalogue.h"
#include "game/ui/GUIManager.h"

void BuildGUIManager(Node& root) {
    auto& ui = root.Add<GUIManager>();
    FillCatalogue(ui);
    FillItemLooks(ui);
}
