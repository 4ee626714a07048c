/*
 * Turns message texts, links and dates into what the messaging screen shows or opens.
 */
#include "social/messaging/messaging_helper.h"

#include "framework/helpers/text_helper.h"
#include "gamedata/localization/date_text.h"
#include "gamedata/localization/localization_model.h"

namespace wf::MessageHelper {

namespace {

constexpr std::string_view kOpen = "<url>";
constexpr std::string_view kClose = "</url>";

}  // namespace

LinkedText ReplaceUrlTags(std::string_view text) {
    LinkedText result;
    for (size_t lineStart = 0; lineStart <= text.size() && result.Link.empty();) {
        // The last line has no line break, so find gives npos and min turns it into the text's
        // end. lineStart then passes the size and the loop stops.
        const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        const size_t open = line.find(kOpen);
        const size_t close = line.rfind(kClose);
        // With the opening tag at 4 and the closing tag at 14, the link is the 14 - 4 - 5 = 5
        // characters from 9. A closing tag before the opening one counts as no link.
        if (open != std::string_view::npos && close != std::string_view::npos && close > open)
            result.Link = std::string(line.substr(open + kOpen.size(), close - open - kOpen.size()));
        lineStart = lineEnd + 1;
    }
    // Without a link the words go back unchanged, unpaired tags included.
    if (result.Link.empty()) {
        result.Text = std::string(text);
        return result;
    }
    result.Text = std::string(text);
    StringHelper::ReplaceAll(result.Text, kOpen, "<b><i><color=teal>");
    StringHelper::ReplaceAll(result.Text, kClose, "</color></i></b>");
    return result;
}

std::string WebAddressOf(std::string_view link) {
    // An address without its scheme, "www." ones too, gets one: only web addresses are ever opened.
    if (link.starts_with("http://") || link.starts_with("https://")) return std::string(link);
    return "http://" + std::string(link);
}

std::string LongDate(const LocalizationModel& localization, DateTime date) {
    return LongDateText(localization.GetText(MONTH_NAMES_KEY), localization.GetText(LONG_DATE_KEY),
                        localization.GetText(FIRST_DAY_KEY), date);
}

}  // namespace wf::MessageHelper
