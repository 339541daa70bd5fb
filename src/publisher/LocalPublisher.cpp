/*
 * Counts launches in a small JSON file and turns what the game reports into journal entries.
 * `Init` reads the launch file, writes it back with this launch counted, and only then reports
 * readiness, so that subscribers find the count and the date in place. The reporting calls go
 * through `Record`, which adds the time and the event's name to their details.
 */
#include "publisher/LocalPublisher.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace {

constexpr std::int64_t microsecondsPerSecond = 1'000'000;

// Starts from an object so that an empty map becomes `{}` and not null. The visit keeps each
// value's own type, so a bool is not stored as a number.
Json ParametersToJson(const EventParameters& parameters) {
    Json json = Json::object();
    for (const auto& [key, value] : parameters) std::visit([&](const auto& held) { json[key] = held; }, value);
    return json;
}

/// Nothing when the member is missing or anything but a whole number in [0, limit).
std::optional<std::int64_t> ReadNumber(const Json& record, const char* key, std::uint64_t limit) {
    // In JSON that is not an object, `find` gives the end, so a damaged record reads like one
    // without the member.
    const auto found = record.find(key);
    // The parser stores whole numbers without a minus sign as unsigned, so -1 and 1.5 fail here.
    // The comparison comes before the conversion, while the value still has its full range.
    if (found == record.end() || !found->is_number_unsigned() || found->get<std::uint64_t>() >= limit) return {};
    return found->get<std::int64_t>();
}

}  // namespace

// The parameter has been moved from when the journal is built, hence `this->settings`. Members are
// built in the order of their declaration, so `settings` must stay above `journal`.
LocalPublisher::LocalPublisher(const Clock& clock, Settings settings)
    : clock(clock), settings(std::move(settings)), journal(this->settings.dataFolder / journalFile, journalByteLimit) {}

void LocalPublisher::Init() {
    const std::filesystem::path file = settings.dataFolder / launchesFile;
    if (const std::optional<std::string> text = files::Read(file)) {
        ReadLaunches(*text);
    } else {
        // Without a file that can be read this counts as the first launch, and `launchCount` keeps
        // its initial 1.
        firstLaunchUtc = clock.UtcMicroseconds();
    }

    Json launches = {{"count", launchCount}};
    // An unknown date is left out, so that the next launch finds it unknown too.
    if (firstLaunchUtc) launches["firstUtc"] = *firstLaunchUtc;
    files::Write(file, launches.dump());
    FinishInit();
}

// A date that was lost stays unknown: today's would make an old player a new one.
void LocalPublisher::ReadLaunches(std::string_view text) {
    // With exceptions turned off, broken text gives a value in which `ReadNumber` finds nothing:
    // the count is 1 again and the date unknown.
    const Json launches = Json::parse(text, nullptr, false);
    // A stored 4 makes this launch 5. The limit refuses the largest int, so adding 1 cannot
    // overflow.
    launchCount = 1 + static_cast<int>(ReadNumber(launches, "count", std::numeric_limits<int>::max()).value_or(0));
    firstLaunchUtc = ReadNumber(launches, "firstUtc", std::numeric_limits<std::int64_t>::max());
}

void LocalPublisher::ShowInterstitial(std::string_view placement) {
    Record("interstitial", {{"placement", placement}});
}

void LocalPublisher::ReportRewardedButtonShown(std::string_view placement) {
    Record("rewardedButtonShown", {{"placement", placement}});
}

void LocalPublisher::TrackGameStarted(std::string_view level, const EventParameters& parameters) {
    Record("gameStarted", {{"level", level}, {"parameters", ParametersToJson(parameters)}});
}

void LocalPublisher::TrackGameFinished(bool win, int score, std::string_view level, const EventParameters& parameters) {
    Record("gameFinished",
           {{"win", win}, {"score", score}, {"level", level}, {"parameters", ParametersToJson(parameters)}});
}

void LocalPublisher::TrackCustomEvent(std::string_view name, const EventParameters& properties, std::string_view type) {
    Record("customEvent", {{"name", name}, {"type", type}, {"parameters", ParametersToJson(properties)}});
}

void LocalPublisher::TrackCurrencyTransaction(const CurrencyTransaction& transaction) {
    Record("currencyTransaction", {{"amount", transaction.amount},
                                   {"placement", transaction.placement},
                                   {"type", transaction.type},
                                   {"itemKind", transaction.itemKind},
                                   {"balance", transaction.balance},
                                   {"level", transaction.level}});
}

void LocalPublisher::AppendToCrashLog(std::string_view line) {
    Record("crashLog", {{"line", line}});
}

void LocalPublisher::ShowRatingPrompt() {
    Record("ratingPrompt", Json::object());
}

void LocalPublisher::ShowPrivacySettings() {
    Record("privacySettings", Json::object());
    Instantiate(settings.privacyScreen);
}

void LocalPublisher::Record(std::string_view event, const Json& details) {
    // The whole division drops the fraction: 2,500,000 microseconds become 2.
    Json entry = {{"utc", clock.UtcMicroseconds() / microsecondsPerSecond}, {"event", event}};
    // `update` replaces equal keys, so details must not use `utc` or `event`. The game's own
    // parameters lie in a nested object and cannot collide with them.
    entry.update(details);
    journal.Append(entry);
}
