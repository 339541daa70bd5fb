#include "game/ui/GUIManager.h"

void GUIManager::UpdateHeader() const {}
void GUIManager::XpGained(int) const {}
Ref<Node> GUIManager::HeaderLevelLabel() const {
    return {};
}
void GUIManager::UpdateFooterBadges() const {}
void GUIManager::UpdatePiggyBankStatus() const {}
void GUIManager::UpdateChestLegendaryIndexTexts() const {}
Ref<Node> GUIManager::ShowObtainedPanel(const std::vector<CurrencyAmount>&, const std::vector<ShopItemPtr>&,
                                        const std::function<void()>&) const {
    return {};
}
void GUIManager::OnFirstFrame() {}
void GUIManager::WatchFrameRate() {}
