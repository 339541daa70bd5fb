#pragma once

#include <vector>

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/progress/TalentManager.h"
#include "game/menus/TabView.h"
#include "game/shop/talents/TalentParts.h"
#include "game/shop/talents/TalentVisual.h"

/// The talent tree: a column of small talents, one for each player level from the bottom up, and beside it the special
/// ones. The footer makes it, and it builds the tree when it is first shown. There is a source file for each heading.
class TalentsTab : public TabView {
public:
    /// How far `currentLevel` reaches below the tree.
    static constexpr float currentLevelBottomMargin = 1000;

    std::vector<TalentVisual> talentVisuals;
    Template talentContainerPrefab, specialTalentContainerPrefab, talentLevelDisplayPrefab;
    /// Patterns that drift: above the level reached and below it.
    Ref<Image> bg, scBg2;
    Ref<ScrollView> scrollRect;
    /// Scrolls back to the next talent. Unturned, it points down.
    Ref<Button> bringToFocus;

    /// The parent of the tree and of the following, which all hang from its bottom centre.
    Ref<UiRect> scrollArea;
    /// Lights the tree up to the level reached.
    Ref<UiRect> currentLevel;
    /// Turned upright about their starts. They place the two columns.
    Ref<Slider> sliderNormalTalents, sliderSpecialTalents;
    Ref<TalentLevelDisplay> currentTalentLevelDisplay;
    Ref<TalentDetailsWindow> talentDetailsWindow;
    Ref<ParticleEffect> unlockedVfx;

    void HideDetailsWindow() const { talentDetailsWindow->node().SetActive(false); }

private:
    static constexpr int smallTalentCount = TalentManager::TALENT_COUNT;
    static constexpr int specialTalentCount = TalentManager::SPECIAL_TALENT_COUNT;
    static constexpr int levelsPerSpecialTalent = smallTalentCount / specialTalentCount;

    // Tree
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFrame() override;
    void SetUp();
    TalentContainer& AddTalent(int talentIndex, bool isSpecial, Vec2 position);
    void AddLevelDisplay(int level, float y) const;
    static int UnlockedCount(bool isSpecial);
    /// One with no icon and no texts when the talent has none.
    const TalentVisual& VisualOf(const PlayerTalent& talent) const;
    void ShowProgress() const;
    void BringToFocus();
    void ShouldShowFocusButton() const;
    /// Lets the next small talent glow if the player's level allows it, and may open it.
    void GlowNextTalent(bool opensDetails) const;

    // Purchase
    void TalentContainerOnClick(TalentContainer& container);
    void ShowOffer(TalentContainer& container);
    void TalentBuyButtonOnClick(const TalentContainer& container);

    std::vector<Ref<TalentContainer>> normalTalents;
    bool readyToShowButton = false;
};
