#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyType.h"
#include "game/core/items/ShopItem.h"
#include "game/menus/BossLevel.h"
#include "game/run/GameState.h"
#include "game/ui/UIState.h"
#include "game/ui/catalogue/ItemCatalogue.h"
#include "game/ui/catalogue/ItemLooks.h"
#include "game/ui/popups/Confirmation.h"

class AdvancedUIFloatingTextController;
class BattleTab;
class Canvas;
class FooterController;
class HeaderController;
class Image;
class Joystick;
class Label;
class LoopingTween;
class LoadingController;
class ShortAdController;
class TopPanelController;
class UiRect;
class WeaponContainer;
enum class PlayerSkinType;
struct ChestContents;

struct ScreenTextStyle {
    float fontSize = 45;
    /// Seconds to appear, and again to leave.
    float fade = 0.3f;
    float duration = 1;
    /// Upward, in canvas units.
    float yOffset = 0;
};

struct CurrencyFlight {
    int amount = 20;
    /// The icons fly on the main canvas, and so behind the popups.
    bool isScreenSpaceCamera = false;
    /// Seconds that an icon stays after it has arrived and faded.
    float linger = 0;
    float scaleMultiplier = 1;
    /// The icons drop instead of scattering.
    bool isDownwards = false;
    float duration = 1;
};

/// The root of the interface, through which every screen and popup is reached. Its node is the main canvas. One of the
/// managers. Its source files are in root/, one for each heading below.
class GUIManager : public Behaviour, public ItemCatalogue, public ItemLooks {
public:
    static constexpr float UiNotSpecificAnimDuration = 0.5f;

    /// The player's choices. A new one holds those of the first run.
    struct Options {
        bool musicOn = true;
        bool sfxOn = true;
        bool hapticsOn = false;
        bool inGameAttackRangeEnabled = true;
        bool inGameAmmoDisplayEnabled = true;
        /// A `GraphicsQuality`. The lowest also holds the decorative animations.
        int quality = 1;

        static void Fields(auto& self, auto&& field) {
            field("musicOn", self.musicOn);
            field("sfxOn", self.sfxOn);
            field("hapticsOn", self.hapticsOn);
            field("inGameAttackRangeEnabled", self.inGameAttackRangeEnabled);
            field("inGameAmmoDisplayEnabled", self.inGameAmmoDisplayEnabled);
            field("quality", self.quality);
        }
    };

    // What is always there.
    Ref<Canvas> mainCanvas, overlayCanvas;
    Ref<UiRect> canvasRect;
    Ref<HeaderController> header;
    Ref<FooterController> footer;
    /// Holds the views of the menu's tabs: in front of the run's controls, behind the header and the footer.
    Ref<Node> tabViews;
    Ref<Node> joyStickUi;
    Ref<Joystick> joystick;
    Ref<Node> startWaveButton, startWaveButtonTutorial;
    /// The cover that takes over from the loading scene: one layer, which fades as a whole.
    Ref<Canvas> preLoad;
    Ref<Image> pulseFx;
    Ref<LoadingController> loading;
    Ref<Node> notification;
    Ref<Label> notificationText;
    Ref<ShortAdController> shortAdController;

    // What is made on demand.
    Template advancedFloatingTextPrefab, bubbleNotificationPrefab, confirmationPopupDialoguePrefab, warningPrefab;
    Template revivePrefab, levelCompletePrefab, settingsPrefab, featureDisplay;
    Template autoLootPopUpPrefab, doubleResourcesPopUpPrefab, energyStatusPopUpPrefab, luckyDropPrefab;
    Template notEnoughGoldPopUpPrefab, notEnoughWeaponEssencesPopUpPrefab, piggyBankPopUpPrefab, plinkoBonusPrefab;
    Template chestPanelPrefab, obtainedPanelPrefab, missionsPanelPrefab, dailyLoginPrefab, ultimateShopPrefab;
    Template weaponSpecsPrefab, rankUpPrefab, salvageWeaponPrefab, chestContainsPopUpPrefab;
    Template worldSelectionUiPrefab, bossSelectionUiPrefab, bossUiPrefab;
    Template itemContainerPrefab, itemSpecsPrefab;
    Template ultimateInfoPopUpPrefab, ultiHelpPrefab;

    std::vector<BossLevel> bossLevels;

    Options options;
    UIState guiActiveState = UIState::Preload;
    /// From the first frame on.
    Ref<TopPanelController> topPanelController;
    /// Set by the footer when it builds its tabs.
    Ref<BattleTab> BattleTab_;
    Ref<Node> activeMissionsPanel, activeWorldSelection;

    /// Raised on every switch to the main menu.
    Event<> OnMainMenu;

    /// In canvas units.
    Vec2 GetSize() const;

    // States

    /// Throws for `Preload` and `LevelMenu`.
    void SetUIState(UIState uiState);
    /// Only stores the two.
    void UIStateOverride(UIState uiState, GameState gameState);
    /// In the menu, and between the waves of a run.
    bool IsFooterShown() const { return isFooterShown; }

    // Options

    bool IsSoundMuted() const { return !options.sfxOn; }
    bool IsMusicMuted() const { return !options.musicOn; }
    bool IsHapticMuted() const { return !options.hapticsOn; }
    /// Neither saves it nor changes the picture: `OptionsUpdated` does.
    void SetQuality(int quality);
    /// Applies and saves `options`.
    void OptionsUpdated();
    void SaveOptions() const;

    /// Decorative animations are held at the lowest quality and while the device is slow.
    void RegisterUIAnimation(Ref<LoopingTween> anim);
    void UnRegisterUIAnimation(Ref<LoopingTween> anim);
    void UpdateUIAnimations(bool shouldBeActive);

    // Play

    void OnChapterStartButtonClick(bool ignoreEnergy = false, bool ignoreStrengthCheck = false);
    /// Showing is refused during a wave, on a boss level and in the infinite-wave mode.
    void StartButton(bool visible);
    void StartButtonTutorial(bool visible);
    void StartWaveButtonOnClick();
    /// Counted from 1; throws when there is none.
    const BossLevel& GetBossLevel(int bossLevel) const { return bossLevels.at(bossLevel - 1); }

    // Popups. Each removes itself when it is closed. The reference is empty when nothing has opened.

    /// On the overlay, in front of all that is open.
    Ref<Node> Open(const Template& popup) const;
    /// Removes what is on the overlay, the upgrade choice and the lucky drop with its rewards, unanswered.
    void ClosePopups();
    Ref<Node> OpenOptions() const { return Open(settingsPrefab); }
    Ref<Node> ConfirmationPopUp(Confirmation question) const;
    /// Points at a control and says why it cannot be used. Without an icon it shows a padlock; information shows none.
    Ref<Node> BubbleNotification(std::string_view text, Node& target, Sprite icon = {}, bool isInfo = false) const;
    /// Takes away the bubbles on screen, which a pause would otherwise hold there until it ends.
    void DismissBubbles() const;
    /// The details of a piece of armour. Selling it throws coins at `itemSlot`, if there is one.
    Ref<Node> OpenItemSpecs(ShopItemPtr item, Ref<Node> itemSlot) const;
    Ref<Node> OpenWeaponSpecs(ShopItemPtr weaponItem, WeaponContainer& viewingContainer) const;
    Ref<Node> OpenPlinkoBonus() const { return Open(plinkoBonusPrefab); }
    Ref<Node> OpenDoubleResourcesPopUp() const { return Open(doubleResourcesPopUpPrefab); }
    Ref<Node> OpenEnergyStatusPopUp() const { return Open(energyStatusPopUpPrefab); }
    Ref<Node> ShowNotEnoughGoldPopUp() const { return Open(notEnoughGoldPopUpPrefab); }
    Ref<Node> ShowNotEnoughWeaponEssencesPopUp(int requestedWeaponRankCost) const;
    Ref<Node> OpenMissions() { return activeMissionsPanel = Open(missionsPanelPrefab); }
    /// The shop's chests, and others that are `isKept`, stay saved until they have paid, so that quitting loses none.
    Ref<Node> OpenChest(ChestRewardQuality chestQuality, bool isShopChest, int chestAmount = 1,
                        bool isKept = false) const;
    /// Until the last chest panel has gone.
    bool IsOpeningChests() const;
    Ref<Node> ChestContainsPopUp(const ChestContents& contents) const;
    Ref<Node> ShowObtainedPanel(const std::vector<CurrencyAmount>& currencies,
                                const std::vector<ShopItemPtr>& items = {},
                                const std::function<void()>& onClosed = {}) const;
    /// The source is destroyed when the lucky drop closes.
    Ref<Node> OpenLuckyDrop(Ref<Node> source) const;
    Ref<Node> BossUI(std::string_view bossName, std::string_view bossTitle) const;
    // These three open only during a live run.
    Ref<Node> ShowWarning(std::string_view text) const;
    Ref<Node> ShowAutoLootPopUp(int minute) const;
    Ref<Node> ShowPiggyBankPopUp(int rewardCount) const;

    // Effects

    void UIFloatingText(std::string_view text, Color color, const ScreenTextStyle& style = {});
    void ClearFloatingTexts();
    /// Copies of `obj` burst from one position of the canvases' space and fly to another.
    void CurrencyEffect(const Template& obj, Vec3 fromPos, Vec3 toPos, const CurrencyFlight& flight = {}) const;
    /// Covers the screen for about half a second. Ignored while it is already covered.
    void Loading(std::function<void()> doWhenComplete, std::function<void()> doOnStart) const;
    /// Flashes the screen, while it has the image for that.
    void Pulse(Color color) const;
    /// A line of text in a bar that closes by itself.
    void Notification(std::string_view text);

    // Relays: how the run and the core services reach the screens. Each does nothing while its screen does not exist.

    void UpdateHeader() const;
    void XpGained(int count) const;
    Ref<Node> HeaderLevelLabel() const;
    void UpdateFooterBadges() const;
    void UpdatePiggyBankStatus() const;
    void UpdateChestLegendaryIndexTexts() const;
    /// For one kill.
    void ChargeUltimate() const;
    void HideUltimateButton() const;
    void AutoLootRvButtonEnabled(bool enabled) const;
    /// Dresses the inventory's figure.
    void SetPlayerDisplaySkin(PlayerSkinType skin) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { WatchFrameRate(); }

    Routine LiftCover();
    Routine EnterFirstMenu();
    void InitTopPanel();

    void EnterMainMenu();
    void EnterGame();
    void EndLevelUI(bool isWin);
    void HideRunButtons();
    void ShowTopPanel(bool show) const;
    void ShowFooter(bool show);

    void LoadOptions();
    void WatchFrameRate();

    void CheckStrength(bool ignoreEnergy, bool ignoreStrengthCheck);
    void LaunchChapter(bool ignoreEnergy);

    Ref<Node> OpenInGame(const Template& popup) const;

    Routine RunFloatingText(Ref<AdvancedUIFloatingTextController> floatingText, float fade, float duration);

    bool isFooterShown = false;
    /// Unknown until the first frame-rate sample or change of quality: the animations play as they are registered.
    std::optional<bool> isUIAnimationsActive;
    float uiAnimationsLastCheckTime = 0;
    std::vector<Ref<LoopingTween>> uiAnimations;
    std::vector<Ref<Node>> activeFloatingTexts;
    RoutineHandle notificationClosing;
};

/// Short for the registry's entry, which every screen needs.
inline GUIManager& Gui() {
    return *RootManager::uiManager;
}
