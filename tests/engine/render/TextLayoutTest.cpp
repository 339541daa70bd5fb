/*
 * Checks how marked-up text turns into placed characters: which tags are understood, how lines are
 * measured, broken, aligned and shrunk, which link lies under a point, and whether odd input still
 * gives finite vertices. Laid sets text, format and box in one call, so a test names just what
 * differs from the default format and the empty box. The results are read back as pieces, and a
 * space has no piece, which the indices into Pieces() rely on. Widths are compared with other
 * measured widths, so the expectations do not hang on the font's own numbers.
 */
#include <ranges>

#include "engine/render/sprites/QuadBatch.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"

namespace {

using TextLayoutTest = EngineTest;

TextLayout Laid(std::string_view text, const TextFormat& format = {}, const Rect& box = {}) {
    TextLayout layout;
    layout.SetText(text);
    layout.SetFormat(format);
    layout.SetBox(box);
    return layout;
}

float WidthOf(std::string_view text) {
    return Laid(text).PreferredSize().x;
}

// A tag with an unknown name or an unreadable value stays in the text as written, and so does a
// lone less-than sign. Understood tags vanish, even a closing one that closes nothing. Broken
// UTF-8 gives one U+FFFD for the bad byte: C3 wants a continuation, finds a bracket instead and
// must not swallow it.
TEST_F(TextLayoutTest, PlainTextDropsTagsAndKeepsWhatIsNoTag) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<sprite="coinimg" index=0> 1.200)", " 1.200"},
        {R"(<sprite name="Icon_Energy_Green">5)", "5"},
        {"<size=21>a<color=#fc9d03>b</color></size><br>c", "ab\nc"},
        {R"(<link="a b">terms</link></color>)", "terms"},
        {"1 < 2 <color=red>x", "1 < 2 x"},
        {"<stat1Here> <size=big> <color=nope> <size=-3> <", "<stat1Here> <size=big> <color=nope> <size=-3> <"},
        {"é×€😀", "é×€😀"},
        {"a\xC3(\x80", "a\uFFFD(\uFFFD"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(PlainText(markup), plain);
}

// Tags nest like a stack: c is green at size 40, d falls back to red with no size, and e to
// neither. An unset colour is nullopt, an unset size 0.
TEST_F(TextLayoutTest, ClosingATagGoesBackToTheOneAroundIt) {
    RichText text;
    text.Parse("a<color=#ff0000><size=40>b<color=#00ff00>c</color></size>d</color>e");
    const auto column = [&](auto field) {
        const auto values = std::views::transform(text.symbols, field);
        return std::vector(values.begin(), values.end());
    };
    EXPECT_THAT(column(&RichText::Symbol::color),
                testing::ElementsAre(std::nullopt, colors::red, colors::green, colors::red, std::nullopt));
    EXPECT_THAT(column(&RichText::Symbol::fixedSize), testing::ElementsAre(0, 40, 40, 0, 0));
}

TEST_F(TextLayoutTest, ReportsASpriteThatDoesNotExist) {
    // The missing sprite takes no piece, so the 5 is the one that is left.
    EXPECT_EQ(Laid("<sprite=\"no-such-coin\" index=0>5").Pieces().size(), 1u);
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("no-such-coin")));
}

TEST_F(TextLayoutTest, MeasuresSizesKerningAndLeadingSpaces) {
    // Twice the width at size 56 pins the default size to 28.
    EXPECT_FLOAT_EQ(WidthOf("<size=56>Wave"), 2 * WidthOf("Wave"));
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V"));
    EXPECT_GT(WidthOf("  5"), WidthOf("5"));
    EXPECT_EQ(WidthOf("5  "), WidthOf("5"));
    // Three lines of 20, 20 and 40 make 80: the empty one keeps the format's size, the last takes
    // its height from the tag.
    EXPECT_FLOAT_EQ(Laid("a\n\n<size=40>b", {.size = 20, .lineHeight = 1}).PreferredSize().y, 80);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndAlignsEachLine) {
    const float width = WidthOf("slow the");
    const TextFormat format{.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top, .wraps = true};
    TextLayout layout = Laid("slow the enemies unstoppably", format, {{0, -500}, {width, 0}});
    EXPECT_EQ(layout.LineCount(), 3);
    EXPECT_FLOAT_EQ(layout.Extent().max.y, 0);
    // These are the last letters of the lines, counted without spaces: 7 letters end at 6, 7 more
    // at 13 and 11 more at 24.
    for (const int last : {6, 13, 24}) EXPECT_NEAR(layout.Pieces()[last].cell.max.x, width, 0.01f);

    // One unit less no longer holds the first two words side by side, so they part and three lines
    // become four.
    layout.SetBox({{0, -500}, {width - 1, 0}});
    EXPECT_EQ(layout.LineCount(), 4);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const auto sizeIn = [](float share) {
        return Laid("Upgrade", {.size = 28, .leastSize = 14}, {{}, {WidthOf("Upgrade") * share, 40}}).Pieces()[0].size;
    };
    EXPECT_EQ(sizeIn(1), 28);
    // Three quarters of the width asks for 28 * 0.75 = 21, and the size found may fall slightly
    // short of that. A tenth would ask for 2.8, but leastSize stops it at 14.
    EXPECT_THAT(sizeIn(0.75f), testing::AllOf(testing::Gt(20.8f), testing::Le(21.01f)));
    EXPECT_EQ(sizeIn(0.1f), 14);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
    const TextLayout layout = Laid("I <link=\"privacy\">a b</link> c");
    const auto pieces = layout.Pieces();
    EXPECT_EQ(layout.LinkAt(pieces[1].cell.Center()), "privacy");
    // Just right of the a lies the space, which has no piece and still belongs to the link.
    EXPECT_EQ(layout.LinkAt({pieces[1].cell.max.x + 1, 0}), "privacy");
    EXPECT_EQ(layout.LinkAt(pieces[3].cell.Center()), "");
    EXPECT_EQ(layout.LinkAt(pieces[1].cell.Center() + Vec2(0, 40)), "");
}

TEST_F(TextLayoutTest, TheWholeFontFitsOnTheSheet) {
    for (char32_t code = U' '; code < 0x10000; ++code) {
        ASSERT_LE(Service<GlyphAtlas>().Locate(Font::Get().GlyphOf(code)).uv.max.y, 1);
    }
}

TEST_F(TextLayoutTest, AnyInputGivesFinitePlaces) {
    const std::string_view scraps[] = {"<",
                                       ">",
                                       "\"",
                                       "=",
                                       " ",
                                       "\n",
                                       "%",
                                       "#",
                                       "9",
                                       "W",
                                       "fff",
                                       "\xE2",
                                       "\x82",
                                       "\xFF",
                                       "\x01",
                                       "<size=",
                                       "<size=1000%>",
                                       "</size>",
                                       "<color=",
                                       "<color=red>",
                                       "</color>",
                                       "<link=",
                                       "</link>",
                                       "<br>",
                                       "<sprite name",
                                       "<sprite=\"diamond\" index=0>"};
    // The fixed seed makes a failing round come back in the next run.
    Random random(7);
    for (int round = 0; round < (IsLongRun() ? 200000 : 3000); ++round) {
        std::string markup;
        for (int left = random.Range(0, 30); left > 0; --left) markup += random.Pick(scraps);
        // Sizes may be negative or lie below leastSize, and the box's second corner may lie left
        // of or below its first.
        const TextFormat format{.size = random.Range(-5.0f, 60.0f), .wraps = round % 2 == 0, .leastSize = 9};
        const TextLayout layout = Laid(markup, format, {{}, random.InUnitCircle() * 200.0f});

        QuadBatch batch;
        layout.Draw(batch);
        layout.LinkAt({});
        // One length covers the whole position: a NaN or an infinity in any coordinate makes it
        // non-finite.
        for (const auto& vertex : batch.Pending()) ASSERT_TRUE(std::isfinite(Length(vertex.position))) << markup;
        // A piece has to cost at least one byte of markup, which bounds what a text can grow to.
        ASSERT_LE(layout.Pieces().size(), markup.size());
    }
    EXPECT_THAT(TakeLoggedErrors(), testing::Each(testing::HasSubstr("there is no sprite")));
}

}  // namespace
