/*
 * Handles a talent from the tap to the purchase. A tap places and fills the one shared details
 * window, and `ShowOffer` decides whether it shows the talent as bought, for sale or out of reach.
 * Buying updates the talent and the progress display. A special talent is then announced, while a
 * small one leads on to the next, whose details may open by the same path.
 */
#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/services/AudioManager.h"
#include "game/menus/FeatureManager.h"
#include "game/shop/talents/TalentsTab.h"
#include "game/ui/widgets/PopIn.h"

namespace {

constexpr float statFontSize = 25, specialFontSize = 20;
constexpr float announcedIconScale = 1.25f;

const PlayerTalent& TalentOf(const TalentContainer& container) {
    return TalentManager::GetTalent(container.talentIndex, container.isSpecial);
}

}  // namespace

void TalentsTab::TalentContainerOnClick(TalentContainer& container) {
    TalentDetailsWindow& window = *talentDetailsWindow;
    PopIn(window.node(), 0.5f, 0.25f);
    window.rect->SetAnchoredPosition(container.rect->AnchoredPosition());
    // Must be set before `PlacePanel`, which runs the visibility check at once: with the previous
    // talent still stored, and that one scrolled out of sight, the window would close again.
    window.talent = container.rect;
    window.PlacePanel(container.isSpecial ? window.specialPlace : window.normalPlace);
    window.node().SetAsLastSibling();

    const PlayerTalent& talent = TalentOf(container);
    const TalentVisual& visual = VisualOf(talent);
    window.title->SetText(visual.title);
    window.desc->SetText(visual.FormatText(talent));
    window.desc->SetFontSize(talent.talentType == PlayerTalentType::Stat ? statFontSize : specialFontSize);
    ShowOffer(container);
}

void TalentsTab::ShowOffer(TalentContainer& container) {
    // If there were 5 levels to a special talent, the second one (index 1) would need level 10,
    // while the small talent of index 1 needs level 2.
    const int requiredLevel = (container.talentIndex + 1) * (container.isSpecial ? levelsPerSpecialTalent : 1);
    const bool hasLevel = RootManager::talentManager->GetTalentLevel() >= requiredLevel;
    // Talents of each column are bought in order, so the count of those unlocked is also the index
    // of the next one.
    const int next = UnlockedCount(container.isSpecial);
    const bool isBought = container.talentIndex < next;
    const bool isBuyable = hasLevel && container.talentIndex == next;

    const TalentDetailsWindow& window = *talentDetailsWindow;
    window.bought->SetActive(isBought);
    window.button->node().SetActive(isBuyable);
    window.levelNotEnough->node().SetActive(!isBought && !isBuyable);
    // Seen only when the talent is neither bought nor for sale. With the level reached, the one
    // thing that can still be lacking is an earlier talent.
    window.levelNotEnough->SetText(hasLevel ? "Unlock previous talent"
                                            : "Reach level " + std::to_string(requiredLevel));
    if (!isBuyable) return;

    const PlayerTalent& talent = TalentOf(container);
    window.button->UpdateButton(talent.currencyType, talent.cost);
    Event<>& onClick = window.button->node().Get<Button>().onClick;
    // The button is shared by all talents. Without this, a click would also buy the ones whose
    // offers were shown before.
    onClick.Clear();
    onClick.Subscribe(*this, [this, &container] { TalentBuyButtonOnClick(container); });
}

void TalentsTab::TalentBuyButtonOnClick(const TalentContainer& container) {
    const PlayerTalent& talent = TalentOf(container);
    // Hidden first, because `GlowNextTalent` may open the window again for the next talent at the
    // end.
    HideDetailsWindow();
    RootManager::questManager->ActionPerformed(QuestType::TalentUp);
    // Has to come before `ShowProgress` and `GlowNextTalent`, which both read the unlocked count.
    RootManager::talentManager->UnlockTalent(container.talentIndex, container.isSpecial);
    RootManager::currencyManager->ConsumeCurrency(talent.currencyType, talent.cost);

    container.Unlocked();
    RootManager::audioManager->PlaySfx("UpgradeUp");
    unlockedVfx->node().SetPosition(container.node().Position());
    unlockedVfx->node().SetAsLastSibling();
    unlockedVfx->Play();
    ShowProgress();

    if (container.isSpecial) {
        const TalentVisual& visual = VisualOf(talent);
        RootManager::featureManager->AddFeatureUnlockAnimation({.unlockedFeatureIcon = visual.talentIcon,
                                                                .unlockedFeatureTitle = visual.title,
                                                                .unlockedFeatureDesc = visual.FormatText(talent),
                                                                .animationDestination = container.node(),
                                                                .iconScale = announcedIconScale});
    } else {
        // Clicks the next small talent if the level allows it, so that several can be bought in a
        // row. The scroll then brings the tree to it.
        GlowNextTalent(true);
        BringToFocus();
    }
}
