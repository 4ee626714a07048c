#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace wf {

class LocalizationModel;

namespace MessageHelper {

/// A message's words with its link marked up, and the link itself: the first text between "<url>" and the last
/// "</url>" on one line. Empty when there is none.
struct LinkedText {
    std::string Text;
    std::string Link;
};
LinkedText ReplaceUrlTags(std::string_view text);

/// The address a link opens: as written when it begins with "http://" or "https://", else after "http://".
std::string WebAddressOf(std::string_view link);

/// The day in the player's language, such as "3 March 2026".
std::string LongDate(const LocalizationModel& localization, DateTime date);

}  // namespace MessageHelper

}  // namespace wf
