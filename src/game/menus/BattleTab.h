#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/menus/TabView.h"

class CoversWorldTexts;
class MissionsButtonController;
class PiggyBankController;
class SubScreen;
class UltimateButtonInGameController;

/// The menu's middle tab, through which the island shows. In the menu it has the start button and the ways to the other
/// modes; it stays up during a run, with the run's side buttons. The footer makes it. Its source files are in battle/,
/// one for each heading below.
class BattleTab : public TabView {
public:
    // By the highest playable chapter.
    static constexpr int bossButtonRevealChapter = 1;
    static constexpr int bossButtonUnlockChapter = 3;

    Ref<Button> startButton, mapButton;
    /// Holds the two labels.
    Ref<Node> chapterHeading;
    Ref<Label> chapterText, chapterName, energyCost;
    /// Covers the screen while a sub-screen comes or goes.
    Ref<Image> dimBg;

    /// Columns whose direct children are buttons.
    Ref<Node> leftBar, rightBar;
    Ref<Button> bossButton, dailyBonusButton, ultimatesButton, autoLootRvButton;
    Ref<Node> bossButtonNotification, dailyBonusButtonNotification, ultimatesButtonNotification;
    Ref<Image> bossButtonIcon;
    Ref<Label> lastBossHp;
    Ref<Node> autoLootRvNotification, autoLootRvActiveVisuals;
    Ref<Label> autoLootTitle, autoLootTimeLeftText;
    Ref<MissionsButtonController> missionsButton;
    Ref<PiggyBankController> piggyBank;
    Ref<UltimateButtonInGameController> inGameUltimateButton;
    /// Of the entries that stand over the world between waves as well as in the menu: the names and prices on the
    /// ground keep beside them in a run only.
    std::vector<Ref<CoversWorldTexts>> entryCovers;

    // Empty while closed.
    Ref<SubScreen> worldUi, bossUi, ultimatesUi;
    Ref<Node> dailyLoginBonusUi;

    // Looks

    void StartGame() const;
    void ChapterChanged() const;

    // Sub-screens. Each of these is ignored during a transition.

    void MapButtonOnClick();
    void BossButtonOnClick();
    void UltimatesButtonOnClick();
    void CloseWorldUi() { Close(worldUi); }
    /// Closes whichever is open.
    void BackToDefaultView();

    // Entries

    void UpdateUltimateNotificationBadge() const;
    void UpdateMissionsButton() const;
    static bool IsTodayDailyLoginRewardClaimed();
    void UpdateDailyBonusButton() const;
    void HideDailyBonusIfNecessary() const;
    void DailyBonusButtonOnClick();

    // Run widgets

    /// It stays hidden unless an ability may be used in this run.
    void UpdateInGameUltimateButton(bool enabled, bool shouldResetStatus) const;
    void UpdatePiggyBankStatus() const;
    void PiggyBankOnClick() const;
    /// Hiding it also ends a running auto-loot.
    void AutoLootRvButtonEnabled(bool enabled) const;
    void AutoLootRvButtonOnClick() const;
    void ActivateAutoLoot() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnMainMenu();
    void OnChapterStart();
    void OnWaveStart();
    void OnWaveEnd();
    void ShowStart(bool show) const;
    void CoverWorldTexts(bool isInRun) const;
    void UpdateEnergyCostText() const;

    void Open(Ref<SubScreen>& screen, const Template& source);
    void Close(const Ref<SubScreen>& screen);
    void Transition(std::function<void()> action);

    static bool IsBossUnlocked();
    void ShowBossButton() const;
    void UnlockBossButtonIfCan() const;
    static bool HasDailyBonusLeft();
    void DailyBonusButtonSetUp();
    void ShowMissionsButton(bool isInGame) const;

    void ShowAutoLootRunning(bool isRunning) const;

    bool inTransition = false;
};
