#include <algorithm>

#include "content/kit/Kit.h"
#include "content/ui/Hud.h"
#include "content/ui/SkillDecks.h"
#include "content/ui/Widgets.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CoversWorldTexts.h"
#include "engine/ui/layout/AspectScale.h"
#include "game/combat/CharActor.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

/// Below the header's counters, and no wider than its caption and bar need: a boss risen beside it spreads its wings
/// and arms in the room that it leaves.
constexpr float plateTop = 104;
constexpr Vec2 plateSize{276, 82};
constexpr float plateBottom = plateTop + plateSize.y;
/// The banner hangs under the plate, narrower than it, for a boss rises beside the plate and throws its arms about.
constexpr float bannerWidth = 216;
/// The description is drawn larger than body text, for the banner is drawn smaller on wider phones and its news keeps
/// the least size that reads there.
constexpr float descriptionSize = 24;
/// A wider phone sees less far ahead, so there a boss rises higher up the screen, level with the banner, which is drawn
/// smaller to leave it in sight. On the tallest phones it keeps its size.
constexpr AspectScale::Step bannerScales[] = {{0.4615f, 1}, {0.5f, 0.86f}, {0.5625f, 0.76f}};
/// In real time: a long banner fades as quickly as a rising boss comes up out of the ground.
constexpr float yieldSeconds = 0.15f;
/// The skills hang in the middle below the plate, narrower than it, so that a boss that stands beside the plate, as the
/// last one of an island does when it has risen, stays in sight with its arms and wings. A skill shows once, with the
/// levels taken of it on its icon; a long run's take two short rows, and beyond that they shrink. A wider phone sees
/// less far ahead and draws the boss nearer the plate, so there the row is narrower still and its icons smaller; the
/// numbers on them keep their size.
constexpr Vec2 gainedArea{264, 30};
constexpr float gainedSpacing = 1.5f;
constexpr int gainedRows = 2;
constexpr AspectScale::Step gainedWidths[] = {{0.5f, 1}, {0.5625f, 0.72f}};

/// A plate with a caption and a bar. The slider is on the plate's node, so that the two show and hide as one.
struct BarPlate {
    Slider& slider;
    Label& caption;
    Node& track;
};

BarPlate AddBarPlate(Node& root, const std::string& name, std::string_view goalIcon, Color color, float barHeight) {
    Image& plate = kit::Icon(root, "panel-navy", {.at = at::Top(plateSize, {0, -plateTop}), .name = name});
    plate.borderScale = 0.8f;
    plate.node().Add<CoversWorldTexts>();
    auto& slider = plate.node().Add<Slider>();
    slider.catchesTaps = false;
    slider.SetInteractable(false);

    constexpr float barMiddle = 26;
    Node& track = AddRect(plate.node(), "Bar", at::BottomStrip(barHeight, barMiddle - barHeight / 2, 16)).node();
    slider.SetParts(kit::Track(track, color, at::Fill({0, 0, 22, 0})).rect());
    kit::Icon(track, goalIcon, {.at = at::Right({38, 38}, {6, 1})});
    return {slider, kit::Label(plate, "", TextStyle::Button, {.at = at::TopStrip(36, 5, 16), .size = 29}), track};
}

void AddWaveBar(TopPanelController& panel) {
    // In the infinite wave it fills with experience, not with kills.
    const char* goalIcon = GameplayManager::isInfiniteWaveActive() ? "star-full" : "skull";
    const BarPlate plate = AddBarPlate(panel.node(), "WaveBar", goalIcon, palette::yellow, 20);
    panel.powerLevelBarSlider = plate.slider;
    panel.powerLevel = plate.caption;
}

void AddBossBar(TopPanelController& panel) {
    const BarPlate plate = AddBarPlate(panel.node(), "BossBar", "skull", palette::red, 25);
    panel.bossHpSlider = plate.slider;
    panel.bossTimeLeft = plate.caption;
    plate.caption.SetText(TopPanelController::untimedBossTitle);
    panel.bossHpText = kit::Label(plate.track, "", TextStyle::Small, {.at = at::Fill({22, -8, 22, -8}), .size = 19});
    plate.slider.node().SetActive(false);
}

bool IsBossRising() {
    if (!RootManager::gameplayManager) return false;
    return std::ranges::any_of(Gameplay().enemies, [](const Ref<CharActor>& actor) {
        return actor && actor->enemy && actor->enemy->isInGameBoss && actor->enemy->isInSpawnAnim;
    });
}

/// The banner's news keeps the description's size rather than shrinking it past what reads. A description longer than
/// its box, as some upgrades' are, takes the lines it needs: the box grows upward, the title rises with it, and the
/// sheet hangs that much further out from behind the plate. Short news, the boss's announcement among it, leaves the
/// banner as it is, narrow and high, clear of a boss rising beside the plate. A long banner hangs where a boss that
/// rises in the midst of the fight, as in the infinite wave, throws its arms about: it fades while one rises, and comes
/// back once the boss stands, unless its time has run out meanwhile.
class BannerRoom : public Behaviour {
public:
    Ref<UiRect> banner;
    Ref<Label> title, description;
    Ref<CanvasGroup> yielding;

private:
    void OnFirstFrame() override {
        bannerY = banner->AnchoredPosition().y;
        titleY = title->rect().AnchoredPosition().y;
        boxHeight = description->rect().Height();
    }

    void OnLateFrame() override {
        const float step = Time::UnscaledDelta() / yieldSeconds;
        const float alpha = yielding->Alpha();
        yielding->SetAlpha(grown > 0 && IsBossRising() ? std::max(0.0f, alpha - step) : std::min(1.0f, alpha + step));
        if (description->Text() == fitted) return;
        fitted = description->Text();
        TextFormat whole = description->Format();
        whole.leastSize = 0;
        measure.SetFormat(whole);
        measure.SetText(fitted);
        // The sheet's top stays behind the plate.
        grown = std::clamp(measure.PreferredSize(description->rect().Width()).y - boxHeight, 0.0f, bannerY);
        description->rect().SetHeight(boxHeight + grown);
        title->rect().SetAnchoredPosition({0, titleY + grown});
        banner->SetAnchoredPosition({0, bannerY - grown});
    }

    float bannerY = 0, titleY = 0, boxHeight = 0;
    /// How much higher than its box the description is.
    float grown = 0;
    std::string fitted;
    TextLayout measure;
};

/// A sheet that slides out from behind the plate, its texts hanging on its lower edge. It is drawn smaller about the
/// plate's lower edge, so that what shows below the plate keeps the texts.
void AddBanner(TopPanelController& panel) {
    constexpr float behindPlate = plateSize.y - 6;
    UiRect& holder = AddRect(panel.node(), "BannerHolder", at::Top({bannerWidth, 0}, {0, -plateBottom}));
    holder.node().Add<AspectScale>(std::vector<AspectScale::Step>(std::begin(bannerScales), std::end(bannerScales)));
    UiRect& banner = AddRect(holder.node(), "Banner", at::Top({bannerWidth, 0}, {0, behindPlate}));
    banner.node().Add<ClipRect>();
    banner.node().Add<CoversWorldTexts>();
    panel.notificationFade = banner.node().Add<CanvasGroup>();
    Image& sheet = kit::Icon(banner, "panel-cream", {.at = at::BottomStrip(200), .name = "Sheet"});
    panel.topNotificationBg = banner;
    panel.notificationTitle = kit::Label(sheet, "", TextStyle::Heading,
                                         {.at = at::BottomStrip(46, 74, 22).Pivoted(), .color = palette::star});
    panel.notificationDescription = kit::Label(
        sheet, "", TextStyle::Body, {.at = at::BottomStrip(60, 14, 8), .size = descriptionSize, .wraps = true});
    auto& room = banner.node().Add<BannerRoom>();
    room.banner = banner;
    room.title = panel.notificationTitle;
    room.description = panel.notificationDescription;
    room.yielding = holder.node().Add<CanvasGroup>();
}

void AddTimer(TopPanelController& panel) {
    const auto pill = kit::Pill(panel.node(), "stopwatch", "00:00",
                                {.at = at::TopRight({114, 40}, {-10, -plateTop - 18}), .name = "Timer"});
    pill.node().SetActive(false);
    pill.node().Add<CoversWorldTexts>();
    panel.timerContainer = pill.node();
    panel.timerText = pill.amount;
}

void BuildTopPanel(Node& root) {
    KeepInSafeArea(root);
    // Upgrades are announced while the choice still pauses the game.
    root.Add<UnscaledTweens>();
    auto& panel = root.Add<TopPanelController>();
    panel.gainedCarrier = AddRect(root, "Gained", at::Top(gainedArea, {0, -plateBottom})).node();
    panel.gainedCarrier->Add<SkillDecks>(
        SkillDecks::Rules{.cellSize{gainedArea.y}, .spacing = gainedSpacing, .sliver = 0, .mostRows = gainedRows},
        LayoutFrame{.fitsHeight = true});
    panel.gainedCarrier->Add<AspectScale>(
        std::vector<AspectScale::Step>(std::begin(gainedWidths), std::end(gainedWidths)), AspectScale::Scales::Width);
    // Its rows grow with the run, and a found item's name that has been pulled onto the screen keeps below them.
    panel.gainedCarrier->Add<CoversWorldTexts>();
    panel.gainedFade = panel.gainedCarrier->Add<CanvasGroup>();
    AddBanner(panel);
    AddWaveBar(panel);
    AddBossBar(panel);
    AddTimer(panel);
    root.SetActive(false);
}

}  // namespace

void AddTopPanelTemplate(PrefabData& data) {
    data.Prefabs.emplace_back("topPanelController", BuildTopPanel);
}
