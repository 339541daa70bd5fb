/*
 * Checks the conversions between values and text: numbers, dates and enum names. Most tests are
 * tables of input and expected result, with a second list of texts that the parser must refuse by
 * returning nothing.
 */
#include "engine/math/DateTime.h"
#include "engine/math/Enum.h"
#include "engine/math/Format.h"
#include "support/EngineTest.h"

namespace {

TEST(Format, Numbers) {
    // Fixed format keeps its decimals, while grouped format drops trailing zeros. A value that
    // rounds to zero loses its minus sign. The time span of 3725.9 s is 1 h 2 min 5.9 s, of which
    // the hours are left out and the fraction is cut.
    const std::pair<std::string, std::string> cases[] = {
        {FormatNumber(7), "7"},
        {FormatNumber(2.4f * 3), "7.2"},
        {FormatNumber(-0.001f), "-0.001"},
        {FormatNumber(0), "0"},
        {FormatNumber(-infinity), "-Infinity"},
        {FormatFixed(7, 1), "7.0"},
        {FormatFixed(9.95f, 1), "10.0"},
        {FormatFixed(-0.04f, 1), "0.0"},
        {FormatFixed(2.5f, 0), "3"},
        {FormatGrouped(0.15f * 100, 2), "15"},
        {FormatGrouped(1234.5f, 2), "1,234.5"},
        {FormatGrouped(999.999f, 2), "1,000"},
        {FormatGrouped(-123456), "-123,456"},
        {FormatGrouped(1234567, '.'), "1.234.567"},
        {TimeSpan::FromSeconds(3725.9).MinutesAndSeconds(), "02:05"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    EXPECT_EQ(ParseInt(" -12 "), -12);
    // The last text is one more than the largest int.
    for (const char* text : {"", "1.5", "1x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(DateTime, HasOneStoredFormAndRefusesOthers) {
    const DateTime newYear = DateTime::FromIsoText("2025-01-01T00:00:00Z").value();
    EXPECT_EQ(newYear.ToStoredText(), "5250398882427387904");
    EXPECT_EQ(DateTime::FromStoredText("5250398882427387904"), newYear);
    EXPECT_EQ(DateTime::FromUnixMicroseconds(1735689600'000000), newYear);
    for (const char* text : {"", "-5", "12 ", "9223372036854775807", "99999999999999999999999"}) {
        EXPECT_FALSE(DateTime::FromStoredText(text)) << text;
    }
    // 2025 has no 29 February, hours end at 23, and the T between date and time is required.
    for (const char* text : {"2025-02-29T00:00:00Z", "2025-01-01T24:00:00Z", "2025-01-01 00:00:00Z", "2025"}) {
        EXPECT_FALSE(DateTime::FromIsoText(text)) << text;
    }
}

TEST(DateTime, KnowsTheCalendarAroundNewYear) {
    // Sunday is day 0, yet ISO weeks start on Monday and belong to the year of their Thursday. So
    // 31 December 2024 is in week 1, and 3 January 2021 is still in week 53.
    const std::tuple<const char*, int, int, int> cases[] = {
        // Day of the year, day of the week, week.
        {"2024-12-29T23:59:59Z", 364, 0, 52},
        {"2024-12-31T00:00:00Z", 366, 2, 1},
        {"2021-01-03T12:00:00Z", 3, 0, 53},
        {"2021-01-04T00:00:00Z", 4, 1, 1},
    };
    for (const auto& [text, dayOfYear, dayOfWeek, week] : cases) {
        const DateTime date = DateTime::FromIsoText(text).value();
        EXPECT_EQ(std::tuple(date.DayOfYear(), date.DayOfWeek(), date.IsoWeek()),
                  std::tuple(dayOfYear, dayOfWeek, week));
    }
}

// The gaps between the values show that they can't be listed by counting up from zero.
enum class Fruit { Apple, M4A1 = 5, Last = 63 };

TEST(Enum, NamesGoBothWays) {
    EXPECT_THAT(EnumValues<Fruit>(), testing::ElementsAre(Fruit::Apple, Fruit::M4A1, Fruit::Last));
    EXPECT_EQ(EnumName(Fruit::M4A1), "M4A1");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<Fruit>(-3)), "-3");
    EXPECT_EQ(ParseEnum<Fruit>("apple", LetterCase::Ignored), Fruit::Apple);
    EXPECT_FALSE(ParseEnum<Fruit>("apple"));
}

}  // namespace
