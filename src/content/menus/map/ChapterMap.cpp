#include "content/menus/map/ChapterMap.h"

#include "content/kit/Kit.h"
#include "content/menus/map/ChapterPicture.h"
#include "content/ui/Widgets.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/menus/map/LevelCardController.h"
#include "game/menus/map/WorldSelectionController.h"
#include "game/run/LevelManager.h"

namespace {

constexpr float titleHeight = 76;
constexpr Color seaTop = Color::Hex(0x35B4EE);
constexpr Color seaBottom = Color::Hex(0x1F74D4);

// The chart is a pitch a card wider than the screen, so that it scrolls by a pitch a card: then the position to which
// `WorldSelectionController::FocusItem` scrolls for a card brings that near the middle of the screen.
constexpr float firstCardX = 166;
constexpr float cardPitch = 215;
constexpr float chartWidth = cardPitch * LevelManager::numChapters + canvasSpace::width;

/// Cards lie low and high by turns, this share of the chart's height from its middle.
constexpr float stagger = 0.19f;
constexpr Vec2 cardSize{236, 400};
constexpr float pictureY = 86;
/// The layer of the chart beneath the cards.
constexpr std::string_view islandsName = "Islands";

/// Keeps a card's words and button within the screen's margin near the chart's edge: they first slide inward, over the
/// island beside them, then shrink and vanish.
class EdgeShrinker : public Behaviour {
    void OnLateFrame() override {
        /// From the middle of the words to the far end of the widest of them, the chest beside the button.
        constexpr float halfWidth = 124;
        constexpr float mostSlide = 60;
        constexpr float goneAt = 31, vanishingWay = 30;
        Node& chart = node().FindInParents<ScrollView>()->node();
        const Rect view = UiRect::Of(chart).LocalRect();
        const float x = chart.InverseTransformPoint(node().Parent()->Position()).x;
        const float fromLeft = x - view.min.x, fromRight = view.max.x - x;
        const float room = std::min(fromLeft, fromRight) - kit::margin;
        const float slide = std::clamp(halfWidth - room, 0.0f, mostSlide);
        const float reach = room + slide;
        UiRect::Of(node()).SetAnchoredPosition({fromLeft < fromRight ? slide : -slide, 0});
        node().SetLocalScale(std::clamp(std::min(reach / halfWidth, (reach - goneAt) / vanishingWay), 0.0f, 1.0f));
    }
};

/// Lays the card's island with the other cards' islands, beneath what every card writes and offers, where it stood in
/// the card: so the words that slide in from the edge are never under the next island.
class SinksIsland : public Behaviour {
    void OnFirstFrame() override {
        Node& card = node();
        // The cards' layer and the islands' lie side by side on the chart.
        Node& islands = *card.Parent()->Parent()->FindChild(islandsName);
        Node& holder = AddRect(islands, card.name + "Island", UiRect::Of(card).GetPlace()).node();
        UiRect::Of(*card.Get<LevelCardController>().levelImage).MoveInto(holder);
    }
};

Place SpotOf(int index, Vec2 size, float y = 0) {
    const Vec2 anchor{0, index % 2 == 0 ? 0.5f - stagger : 0.5f + stagger};
    return {anchor, anchor, Vec2(0.5f), {firstCardX + cardPitch * static_cast<float>(index), y}, size};
}

void AddRoute(Node& chart) {
    constexpr int dotsPerLeg = 12;
    // From shore to shore, which keeps it clear of the words below the upper island.
    constexpr float highShore = 100;
    constexpr float lowShore = 45;
    for (int leg = 0; leg + 1 < LevelManager::numChapters; ++leg) {
        const Place from = SpotOf(leg, Vec2(11), pictureY - 20), to = SpotOf(leg + 1, {});
        for (int dot = 1; dot < dotsPerLeg; ++dot) {
            const float share = static_cast<float>(dot) / dotsPerLeg;
            Place place = from;
            place.anchorMin = place.anchorMax = Lerp(from.anchorMin, to.anchorMin, share);
            place.position.x += leg % 2 == 0 ? Lerp(lowShore, cardPitch - highShore, share)
                                             : Lerp(highShore, cardPitch - lowShore, share);
            kit::Box(chart, colors::white.WithAlpha(0.7f), {.at = place, .name = "Dot", .radius = 5.5f});
        }
    }
}

/// In the open water across from each island, and beyond the last.
void AddSeaLife(Node& chart) {
    constexpr std::array sights{"map-sailboat", "map-whale", "map-fish", "map-octopus"};
    for (int i = 0; i < LevelManager::numChapters; i += 2) {
        Place place = SpotOf(i, Vec2(64));
        place.anchorMin.y = place.anchorMax.y = 0.88f;
        kit::Icon(chart, sights[i / 2 % sights.size()], {.at = place});
    }
    kit::Icon(chart, "map-compass", {.at = at::Right({200, 200}, {-200, 0})});
}

void AddHardMode(LevelCardController& card, Node& words, const Place& place) {
    const auto again = kit::Button(words, "Play Again",
                                   {.at = place, .name = "PlayAgainButton", .hue = kit::Hue::Yellow, .caption = ""});
    card.playAgainButton = again.button;
    card.playAgainButton->Bind(card, &LevelCardController::PlayAgainButtonOnClick);
    card.hardModeText = again.caption;
    UiRect::Of(*again.label.node().Parent()).SetPlace(at::Fill({44, 4, 8, 13}));
    card.chest = kit::Icon(again, "", {.at = at::Left({58, 58}, {-14, 6}), .name = "Chest"});
    card.rareChestSprite = Sprite("chest-rare");
    card.epicChestSprite = Sprite("chest-epic");
    card.legendChestSprite = Sprite("chest-unique");
}

void BuildLevelCard(Node& root) {
    UiRect::Of(root).SetPlace(at::Center(cardSize));
    auto& card = root.Add<LevelCardController>();
    root.Add<SinksIsland>();
    card.levelImage = AddRect(root, "Picture", at::Center({256, 201}, {0, pictureY})).node();

    Node& words = AddRect(root, "Words", at::Fill().Pivoted({0.5f, 0.36f})).node();
    words.Add<EdgeShrinker>();
    card.zoneName =
        kit::Label(words, "", TextStyle::Heading, {.at = at::MiddleStrip(46, -50), .name = "Zone", .size = 40});
    card.chapter = kit::Label(words, "", TextStyle::Caption,
                              {.at = at::MiddleStrip(28, -15), .name = "Chapter", .color = palette::paleGold});
    card.waves = kit::Label(words, "", TextStyle::Small, {.at = at::MiddleStrip(26, -87), .name = "Waves", .size = 21});

    const Place action = at::Center({210, 80}, {0, -146});
    card.startButton = kit::Button(words, "Select", {.at = action, .name = "SelectButton"}).button;
    card.startButton->Bind(card, &LevelCardController::StartButtonOnClick);
    AddHardMode(card, words, action);
    card.completedIcon = kit::Icon(words, "result-trophy", {.at = action, .name = "Completed"}).node();
    card.lockedIcon =
        kit::Icon(root, "lock", {.at = at::Center({84, 84}, {0, pictureY - 56}), .name = "Locked"}).node();
    for (Node* part : {&card.startButton->node(), &card.playAgainButton->node(), card.completedIcon.Get()}) {
        part->SetActive(false);
    }
}

void AddTitle(WorldSelectionController& map, kit::Parent area) {
    const auto title =
        kit::SectionTitle(area, "Chapters", at::TopStrip(58, HeaderController::menuHeight + 12, kit::margin));
    map.progressText =
        kit::Label(title, "", TextStyle::Caption,
                   {.at = at::Fill({200, 0, 74, 0}), .color = palette::paleGold, .align = TextAlign::Right});
    map.closeButton = kit::CloseButton(title, at::Right({50, 50}, {-6, -1}));
}

}  // namespace

void BuildChapterMap(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& map = root.Add<WorldSelectionController>();
    map.levelCardPrefab = Template("LevelCard", BuildLevelCard);
    for (int i = 0; i < LevelManager::numChapters; ++i) {
        map.chapters.push_back({SpotOf(i, cardSize), ChapterPicture(i + 1, false), ChapterPicture(i + 1, true)});
    }

    kit::Page(root, {.top = seaTop, .bottom = seaBottom}).pattern.node().SetActive(false);
    UiRect& area = AddSafeRect(root, "Area");
    const Insets bars{.top = HeaderController::menuHeight + titleHeight, .bottom = FooterController::height};
    const auto chart = kit::ScrollArea(area, {.at = at::Fill(bars), .name = "Chart", .isHorizontal = true});
    chart.content.SetWidth(chartWidth);
    map.scrollView = chart.view;
    Image& ripples = kit::Icon(chart, "map-ripples", {.name = "Ripples", .color = colors::white.WithAlpha(0.22f)});
    ripples.keepsAspect = false;
    ripples.tileScale = 1;
    AddRoute(chart.node());
    AddSeaLife(chart.node());
    AddRect(chart.node(), std::string(islandsName));
    map.levelCardContainer = AddRect(chart.node(), "Cards").node();
    AddTitle(map, area);
}
