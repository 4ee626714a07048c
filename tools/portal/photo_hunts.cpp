/*
 * Lists the photo hunts that touch a span of days, and holds the date helpers for it. The table
 * stores a hunt's start as text, so List reads every row, turns the start into a day with ParseDay
 * and compares whole days. The same ParseDay reads the client's two dates, where a bad one is
 * refused; a bad start in the table only drops that hunt.
 */
#include "portal/photo_hunts.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>

#include "portal/database.h"
#include "portal/json.h"

namespace wf::portal {
namespace {

constexpr std::size_t kDayLength = std::string_view("2024-05-17").size();

// from_chars stops at the first character that is no digit and still reports success, so "1x" is
// caught only by comparing the end pointer.
bool ReadNumber(std::string_view text, int& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::chrono::sys_days RequireDay(const Form& query, const std::string& name) {
    const auto day = ParseDay(query.Require(name));
    if (!day) throw Refusal(kBadRequest, name + " must be a date like 2024-05-17");
    return *day;
}

}  // namespace

std::optional<std::chrono::sys_days> ParseDay(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    // The length is tested first, because the indexing after it relies on ten characters.
    if (text.size() != kDayLength || text[4] != '-' || text[7] != '-' || text[0] == '+' || text[5] == '+' ||
        text[8] == '+' || !ReadNumber(text.substr(0, 4), year) || !ReadNumber(text.substr(5, 2), month) ||
        !ReadNumber(text.substr(8, 2), day)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Digits alone do not make a date: 2024-02-30 gets this far and is refused here.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date);
}

// The text carries no zone, and whole seconds leave no fraction to print.
std::string WallClockText(std::chrono::sys_seconds time) {
    return fmt::format("{:%FT%T}", time);
}

PhotoHunts::PhotoHunts(Database& database, const Tokens& tokens, Router& router) : database(database), tokens(tokens) {
    router.Add("GET", "/api/messaging/photohunts", std::bind_front(&PhotoHunts::List, this));
}

Reply PhotoHunts::List(const Request& request) const {
    tokens.Authenticate(request);
    const Form query(request.Query);
    const std::chrono::sys_days first = RequireDay(query, "startDate");
    const std::chrono::sys_days last = RequireDay(query, "endDate");

    Json list = Json::array();
    Rows rows = database.Query(
        "SELECT id, starts_at, duration_days, reward, location_id, descriptions FROM photo_hunts "
        "ORDER BY starts_at, id");
    while (rows.Next()) {
        const std::string start = rows.Text(1);
        const std::int64_t duration = rows.Integer(2);
        // Cuts off the time of day. A start that is too short fails in ParseDay and the hunt is
        // skipped. For a start on 2024-05-17 and a duration of 3, a span beginning on 2024-05-20
        // still matches, one beginning on 2024-05-21 does not.
        const auto startDay = ParseDay(std::string_view(start).substr(0, kDayLength));
        // A hunt counts on its first day, its last and every day between: the last is `duration` days on.
        if (!startDay || *startDay > last || *startDay + std::chrono::days(duration) < first) continue;
        // The descriptions are stored as JSON text and parsed so that they go out as JSON, not as
        // a quoted string. Malformed text throws and ends the whole request.
        list.push_back({{"Id", rows.Integer(0)},
                        {"Date", start},
                        {"Duration", duration},
                        {"ExperiencePointsReward", rows.Integer(3)},
                        {"LocationId", rows.Integer(4)},
                        {"Descriptions", Json::parse(rows.Text(5))}});
    }
    return JsonReply(list);
}

}  // namespace wf::portal
