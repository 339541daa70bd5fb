#pragma once

#include <string_view>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"

enum class TopBarState { XpBar, BossHp };

/// The bar at the top of a run: the progress or the boss's hit points, the upgrades gained, the infinite wave's timer
/// and a banner for announcements. `GUIManager` makes it once and shows it during runs.
class TopPanelController : public Behaviour {
public:
    /// Stands in place of the time left for a boss that has no limit.
    static constexpr std::string_view untimedBossTitle = "BOSS";

    float topNotificationDuration = 3.5f;

    Ref<Slider> powerLevelBarSlider, bossHpSlider;
    Ref<Label> powerLevel, bossHpText, bossTimeLeft;
    /// A grid that sizes and places the icons of the gained upgrades.
    Ref<Node> gainedCarrier;
    /// The icons' own: they make way while the player has a popup of the base open, which on a short screen rises
    /// into their row.
    Ref<CanvasGroup> gainedFade;
    Ref<UiRect> topNotificationBg;
    /// The banner's: it fades as it slides back behind the plate, so that no empty edge of it lingers below.
    Ref<CanvasGroup> notificationFade;
    Ref<Label> notificationTitle, notificationDescription;
    Ref<Node> timerContainer;
    Ref<Label> timerText;
    /// -1 makes the next time be written whatever it is.
    int lastBossTimeLeftSeconds = -1;

    void TopNotification(std::string_view title, std::string_view description);

    void SwitchTopBar(TopBarState toState) const;
    void SetBossMaxHp(int bossMaxHp) const;
    void SetBossCurrentHp(int bossCurrentHp) const;
    /// Shows a full boss bar.
    void ActivateBossState(int bossMaxHp) const;
    void UpdateBossTimeLeft(int secondsLeft);

    void ShowTimer(bool active) const { timerContainer->SetActive(active); }
    void SetTimerText(std::string_view time) const { timerText->SetText(time); }

private:
    void OnFrame() override;
    void CloseNotification() const;
};
