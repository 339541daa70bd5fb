/*
 * Builds the tree once, from the bottom up, and keeps its display in step with the talents
 * unlocked and the player's level. The two sliders give the columns their positions, and the small
 * talents are stored in order, so that an unlocked count serves as the index of the next one.
 * `SetUp` must have filled that list before progress or glow is shown. After that, showing the tab
 * again only closes the details, scrolls back and renews the glow.
 */
#include "engine/ui/UiTweens.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/menus/PatternDrift.h"
#include "game/shop/talents/TalentsTab.h"

namespace {

constexpr float normalTalentSize = 110, specialTalentSize = 160;
constexpr float rowHeight = normalTalentSize + 27.5f;
constexpr float topOfTreePadding = 450;
constexpr float normalBarWidth = 30, specialBarWidth = 40;
constexpr float levelDisplayLift = 10;
constexpr float markerSeconds = 0.75f;
constexpr float fillLift = 8;

// As shares of the way that the tree scrolls.
constexpr float focusOffset = -0.0125f;
constexpr float focusTolerance = 0.1f;

/// From the first of its talents to the last.
void FitBar(Slider& bar, int talentCount, float gap, float width) {
    // The range starts at 1 because the bar starts at the first talent. With 4 talents and a gap
    // of 137.5 it is 412.5 long, and a value of 2 fills a third of it, 137.5, which ends at the
    // second talent.
    bar.SetRange(1, static_cast<float>(talentCount));
    bar.rect().SetSizeDelta({gap * (talentCount - 1), width});
}

}  // namespace

void TalentsTab::OnFirstFrame() {
    DriftPattern(*bg);
    DriftPattern(*scBg2);
    bringToFocus->onClick.Subscribe(*this, [this] {
        HideDetailsWindow();
        BringToFocus();
    });
    SetUp();
    // Until then the focus button is left alone, while the first scroll is on its way.
    CallAfter(*this, [this] { readyToShowButton = true; }, 0.5f);
}

void TalentsTab::OnEnable() {
    // The flag is set only after `SetUp`, so `GlowNextTalent` cannot reach into an empty list
    // here.
    if (!readyToShowButton) return;
    HideDetailsWindow();
    BringToFocus();
    GlowNextTalent(false);
}

void TalentsTab::OnFrame() {
    if (readyToShowButton) ShouldShowFocusButton();
}

void TalentsTab::SetUp() {
    const Vec2 start = sliderNormalTalents->rect().AnchoredPosition();
    UiRect& specialBar = sliderSpecialTalents->rect();
    const float specialX = specialBar.AnchoredPosition().x;
    for (int i = 0; i < smallTalentCount; ++i) {
        const int level = i + 1;
        const float y = start.y + rowHeight * i;
        normalTalents.push_back(AddTalent(i, false, {start.x, y}));
        // If there were 5 levels to a special talent, level 10 would get a level display and the
        // special talent of index 1, both beside the tenth small one.
        if (level % levelsPerSpecialTalent != 0) continue;
        AddLevelDisplay(level, y + levelDisplayLift);
        AddTalent(level / levelsPerSpecialTalent - 1, true, {specialX, y});
        // The special bar has to start at the first special talent, whose height is known only
        // here.
        if (level == levelsPerSpecialTalent) specialBar.SetAnchoredPosition({specialX, y});
    }
    FitBar(*sliderNormalTalents, smallTalentCount, rowHeight, normalBarWidth);
    FitBar(*sliderSpecialTalents, specialTalentCount, rowHeight * levelsPerSpecialTalent, specialBarWidth);
    scrollArea->SetHeight(rowHeight * (smallTalentCount - 1) + topOfTreePadding);

    GlowNextTalent(false);
    ShowProgress();
    BringToFocus();
}

TalentContainer& TalentsTab::AddTalent(int talentIndex, bool isSpecial, Vec2 position) {
    auto& container = Instantiate<TalentContainer>(isSpecial ? specialTalentContainerPrefab : talentContainerPrefab,
                                                   {.parent = &scrollArea->node()});
    container.node().name += std::to_string(talentIndex + 1);
    container.talentIndex = talentIndex;
    container.isSpecial = isSpecial;
    container.rect->SetSizeDelta(Vec2(isSpecial ? specialTalentSize : normalTalentSize));
    container.rect->SetAnchoredPosition(position);
    container.icon->SetSprite(VisualOf(TalentManager::GetTalent(talentIndex, isSpecial)).talentIcon);
    container.button->onClick.Subscribe(*this, [this, &container] { TalentContainerOnClick(container); });
    // The next talent to buy counts as locked too; its glow comes from `GlowNextTalent`.
    talentIndex < UnlockedCount(isSpecial) ? container.Unlocked() : container.Locked();
    return container;
}

void TalentsTab::AddLevelDisplay(int level, float y) const {
    auto& display = Instantiate<TalentLevelDisplay>(talentLevelDisplayPrefab, {.parent = &scrollArea->node()});
    display.rect->SetAnchoredPosition({0, y});
    display.level->SetText(std::to_string(level));
}

int TalentsTab::UnlockedCount(bool isSpecial) {
    // The cap keeps the count within the tree, so that it can be used as an index once the
    // finished tree is ruled out.
    return std::min(RootManager::talentManager->GetUnlockedTalentCount(isSpecial),
                    TalentManager::GetTalentCount(isSpecial));
}

// The reference points into `talentVisuals` or at a static object, so it holds as long as that
// list is not changed.
const TalentVisual& TalentsTab::VisualOf(const PlayerTalent& talent) const {
    // A kind that has none is shown without an icon, a title or a description.
    static const TalentVisual none;
    const auto found = std::ranges::find_if(talentVisuals, [&](const auto& visual) { return visual.Shows(talent); });
    return found == talentVisuals.end() ? none : *found;
}

void TalentsTab::ShowProgress() const {
    sliderNormalTalents->SetValue(static_cast<float>(UnlockedCount(false)));
    sliderSpecialTalents->SetValue(static_cast<float>(UnlockedCount(true)));

    // The lower of the two counts: at level 8 with 5 small talents bought, the marker stands at 5.
    const int reached = std::min(RootManager::talentManager->GetTalentLevel(), UnlockedCount(false));
    if (reached <= 0) return;
    const float y = normalTalents[reached - 1]->rect->AnchoredPosition().y;
    const TalentLevelDisplay& marker = *currentTalentLevelDisplay;
    // Ends a move still under way, which would otherwise pull the marker toward its old goal.
    tween::Kill(marker.node());
    tween::AnchoredMove(marker.rect, {0, y}, markerSeconds).Unscaled();
    marker.level->SetText(std::to_string(reached));
    marker.node().SetAsLastSibling();
    // Comes after the marker's own move to the end, so that the window stays in front of it.
    talentDetailsWindow->node().SetAsLastSibling();

    tween::Kill(currentLevel->node());
    // The light starts below the tree, so that margin is added to the height: a talent at 550
    // gives 550 + 1000 + 8 = 1558.
    const Vec2 size{currentLevel->SizeDelta().x, y + currentLevelBottomMargin + fillLift};
    tween::Resize(currentLevel, size, markerSeconds).Unscaled();
}

void TalentsTab::BringToFocus() {
    // The scroll runs from 0 at the bottom to 1 at the top. With 10 of 40 talents bought, the
    // target is 0.25 - 0.0125 = 0.2375.
    const float target = static_cast<float>(UnlockedCount(false)) / smallTalentCount + focusOffset;
    tween::Scroll(scrollRect, tween::Axis::Y, target, 0.65f).Delay(0.1f);
}

void TalentsTab::ShouldShowFocusButton() const {
    // Measured without `focusOffset`. The resting place is therefore 0.0125 off, well within the
    // tolerance of 0.1, and the button hides once the tree is back.
    const float offset = scrollRect->VerticalPosition() - static_cast<float>(UnlockedCount(false)) / smallTalentCount;
    const bool isAway = std::abs(offset) > focusTolerance;
    Node& button = bringToFocus->node();
    // Acts only on a change, or the button would start growing from nothing again in every frame.
    if (isAway != button.IsActiveSelf()) {
        button.SetActive(isAway);
        if (!isAway) return;
        tween::Kill(button);
        tween::Scale(button, 1, 0.2f).From(0);
    }
    // While it shows too: a spin of the wheel can carry the tree past the talent without coming near it.
    if (isAway) button.SetLocalEuler({0, 0, offset < 0 ? 180 : 0});
}

void TalentsTab::GlowNextTalent(bool opensDetails) const {
    const int index = UnlockedCount(false);
    // With all bought there is no next talent, and the index would lie past the end of the list.
    if (index == smallTalentCount) return;
    const TalentContainer& next = *normalTalents[index];
    // The talent of index 4 needs level 5, the same rule as in `ShowOffer`.
    const bool isInReach = index < RootManager::talentManager->GetTalentLevel();
    next.glow->SetActive(isInReach);
    if (isInReach && opensDetails) next.button->Click();
}
