/*
 * Builds the whole interface under the node of GUIManager: a main canvas with what is there from
 * the start, an overlay canvas above it, and templates for the screens that are made on demand.
 * The catalogue and the item looks are filled before any canvas is built. GUIManager is the state
 * that the steps share, and some steps use fields that earlier ones set.
 */
#include "content/ui/InterfaceRoot.h"

#include "content/core/Banners.h"
#include "content/kit/Kit.h"
#include "content/menus/Announcement.h"
#include "content/menus/BossScreens.h"
#include "content/menus/Footer.h"
#include "content/menus/Header.h"
#include "content/menus/InventoryScreens.h"
#include "content/menus/ItemTiles.h"
#include "content/menus/Options.h"
#include "content/menus/map/ChapterMap.h"
#include "content/menus/weapons/WeaponScreens.h"
#include "content/rewards/RewardScreens.h"
#include "content/shop/ShopScreens.h"
#include "content/ui/Catalogue.h"
#include "content/ui/Covers.h"
#include "content/ui/Hud.h"
#include "content/ui/Messages.h"
#include "content/ui/ResultScreens.h"
#include "content/ui/UpgradeChoice.h"
#include "content/ultimates/UltimateScreens.h"
#include "game/core/publishing/ShortAdController.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/ui/GUIManager.h"

namespace {

/// From back to front. The top panel joins before the tabs' views.
void BuildMainCanvas(GUIManager& ui) {
    Node& root = ui.node();
    ui.mainCanvas = Canvas::AddTo(root);
    ui.canvasRect = UiRect::Of(root);

    // The order of the calls down to the last decides what covers what: the tabs' views lie over
    // the joystick and the start button, the header and footer over the views, and the upgrade
    // choice over them all.
    AddPulse(ui);
    AddJoystick(ui);
    AddStartWaveButton(ui);
    ui.tabViews = AddRect(root, "TabViews").node();
    ui.shortAdController = Instantiate<ShortAdController>(Template("ShortAd", BuildShortAdBanner), {.parent = &root});
    ui.header = AddHeader(root);
    ui.footer = AddFooter(root);
    AddUpgradeChoice(root);
}

void BuildOverlayCanvas(GUIManager& ui) {
    Node& overlay = AddRect(ui.node(), "Overlay", at::Center({})).node();
    // Has to be set before AddLoadingCover, which puts its group on ui.overlayCanvas. The start-up
    // cover is given the node instead and raises a canvas of its own, one layer under this one.
    ui.overlayCanvas = Canvas::AddTo(overlay, Canvas::overlayOrder);

    AddNotificationBar(ui);
    AddLoadingCover(ui);
    AddStartUpCover(ui, overlay);
}

// A new screen needs its field set here, or in SetShopTemplates if it belongs to the shop, before
// GUIManager can make it.
void SetTemplates(GUIManager& ui) {
    ui.advancedFloatingTextPrefab = Template("ScreenText", BuildScreenText);
    ui.bubbleNotificationPrefab = Template("Bubble", BuildBubble);
    ui.confirmationPopupDialoguePrefab = Template("Confirmation", BuildConfirmationPopup);
    ui.warningPrefab = Template("Warning", BuildWarning);
    ui.itemContainerPrefab = Template("ItemContainer", BuildItemContainer);
    ui.itemSpecsPrefab = Template("ItemSpecs", BuildItemSpecs);
    ui.revivePrefab = Template("Revive", BuildReviveScreen);
    ui.levelCompletePrefab = Template("LevelComplete", BuildLevelCompleteScreen);
    ui.settingsPrefab = Template("Options", BuildOptions);
    ui.featureDisplay = Template("Announcement", BuildAnnouncement);
    ui.worldSelectionUiPrefab = Template("ChapterMap", BuildChapterMap);
    ui.weaponSpecsPrefab = Template("WeaponSpecs", BuildWeaponSpecs);
    ui.rankUpPrefab = Template("WeaponRankUp", BuildWeaponRankUp);
    ui.salvageWeaponPrefab = Template("WeaponSalvage", BuildWeaponSalvage);
    ui.ultimateShopPrefab = Template("UltimateShop", BuildUltimateShop);
    ui.ultimateInfoPopUpPrefab = Template("UltimateInfo", BuildUltimateInfoPopUp);
    ui.ultiHelpPrefab = Template("UltimateHelp", BuildUltimateHelp);
    ui.dailyLoginPrefab = Template("DailyLogin", BuildDailyLogin);
    ui.missionsPanelPrefab = Template("Missions", BuildMissionsPanel);
    ui.plinkoBonusPrefab = Template("BallBoard", BuildBallBoard);
    ui.luckyDropPrefab = Template("LuckyDrop", BuildLuckyDrop);
}

}  // namespace

void BuildGUIManager(Node& root) {
    auto& ui = root.Add<GUIManager>();
    // GUIManager is passed both as the catalogue and as the looks, so these two calls fill
    // different parts of one object.
    FillCatalogue(ui);
    FillItemLooks(ui);
    BuildMainCanvas(ui);
    BuildOverlayCanvas(ui);
    SetTemplates(ui);
    SetUpBossLevels(ui);
    SetShopTemplates(ui);
}
