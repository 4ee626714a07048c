#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace wf {
class Fields;
struct LoginModel;
}  // namespace wf

/// Posts entries to the portal's event hub, for registered players of a build that has it switched on. The consent to
/// usage statistics does not gate this channel. An entry that cannot be posted is lost.
namespace wf::AnalyticsSender {

class AnalyticsEntry {
public:
    /// Begins with the facts about the player, the device and the build that every entry carries.
    AnalyticsEntry(const LoginModel& login, std::string category, std::string subcategory, int timestamp);

    /// The key is a literal.
    AnalyticsEntry& Add(std::string_view key, std::optional<std::string> value);

    void Describe(Fields& f);

private:
    struct Data {
        std::vector<std::pair<std::string_view, std::optional<std::string>>> members;

        void Describe(Fields& f);
    };

    std::string category;
    std::string subcategory;
    Data data;
};

/// A page as the hub takes it: "journal" is the key and the English title in letters and digits, "journalContent" the
/// answer. A player in a study also sends the page's polaroid file, or null when there is none.
AnalyticsEntry JournalEntry(const LoginModel& login, std::string_view pageKey, std::string_view englishTitle,
                            std::optional<std::string> answer, std::string_view polaroidIdentifier);

/// Calls back once: with false when the hub did not take the entry, and with true also when nothing had to be sent.
Routine Send(AnalyticsEntry entry, Callback<bool> onDone = {});

void SendBrandCodeEntry(const LoginModel& login, const std::string& code);

}  // namespace wf::AnalyticsSender
