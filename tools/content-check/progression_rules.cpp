/*
 * Checks the rewards library and the texts that rewards and titles need, in two registered rules
 * that log faults and carry on. RewardsAreComplete walks the level rewards, then the daily and
 * special daily ones, and hands them to CheckReward, which judges a reward by its kind. Level
 * rewards also have to differ from each other and cover certain kinds. ProgressionTextsExist
 * collects localization keys first and then looks them up. Both rules need the translations, and
 * end early when these don't load.
 */
#include <set>

#include "content-check/rules.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/utf8.h"
#include "framework/helpers/find.h"
#include "gamedata/libraries/rewards_library.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localization_service.h"
#include "gamedata/xml/internal_xml_helper.h"
#include "graffiti/palette/palette_libraries.h"
#include "progression/titles/player_title.h"

namespace wf {
namespace {

constexpr std::string_view kRewards = "Other/RewardsLibrary";
// Titles count from 1 up to and including this number, so CheckReward refuses both 0 and 47.
constexpr int kHighestTitle = 46;
constexpr size_t kDailyRewards = 4;

// Asks whether an entry with this key exists and doesn't look at its text, so an entry with an
// empty text passes.
bool HasText(const LocalizationModel& texts, const std::string& key) {
    return FindBy(texts.LocalizationMaps, &LocalizationMap::Key, key) != nullptr;
}

/// The folders whose pictures the painting catalogues can show once they are unlocked.
bool IsInCatalogue(RewardType type, const std::string& path) {
    // The slash at the end of each prefix keeps out a sibling folder whose name merely begins the
    // same way.
    if (type == RewardType::STENCIL) return path.starts_with("StencilShapes/LockedShapes/");
    return path.starts_with("Stickers/LockedStickers/") || path.starts_with("Stickers/MissionRewardStickers/");
}

// Reads just the field that belongs to the reward's kind and ignores the others. `entry` is the
// wording that names the reward in the log. The tests within a kind exclude each other, so a
// reward gives at most one error here.
void CheckReward(const RewardModel& reward, const std::string& entry, const LocalizationModel& texts) {
    const auto fault = [&](std::string_view what) { Log::Error("{}: {} {}", kRewards, entry, what); };
    switch (reward.RewardType) {
        case RewardType::STICKER:
        case RewardType::STENCIL:
            if (!reward.StencilReward)
                fault("has no picture");
            else if (!IsInCatalogue(reward.RewardType, reward.StencilReward.Path()))
                fault("has a picture that no painting catalogue shows");
            break;
        case RewardType::COLOR: {
            const auto& colors = GraffitiColorLibrary::Get()->Colors;
            // One colour that carries the pack is enough for the pack to count.
            if (!FindBy(colors, &ColorData::Pack, reward.ColorPackReward)) fault("names a colour pack without colours");
            break;
        }
        case RewardType::PLAYERTITLE:
            // The range comes first, so that a text key is made just for titles from 1 to 46.
            if (reward.PlayerTitleReward < 1 || reward.PlayerTitleReward > kHighestTitle)
                fault("names no title");
            else if (!HasText(texts, PlayerTitleHelper::FormatKey(reward.PlayerTitleReward)))
                fault("names a title without a text");
            break;
        // XP and NONE reach this switch from the two daily lists alone, since the level loop
        // passes over both.
        case RewardType::XP:
            if (reward.XPReward <= 0) fault("gives no experience");
            break;
        case RewardType::NONE: fault("gives nothing"); break;
    }
}

void RewardsAreComplete() {
    const auto library = Resources::Load<RewardsLibrary>(kRewards);
    if (!library) return Log::Error("{}: does not load", kRewards);
    const auto texts =
        InternalXMLHelper::LoadInternalData<LocalizationModel>(LocalLocalizationService::TRANSLATION_PATH);
    // Without the translations each title would look as if it had no text, so the rule stops here.
    if (!texts) return;

    std::set<RewardType> kinds;
    std::set<std::string> seen;
    for (size_t i = 0; i < library->LevelRewards.size(); ++i) {
        const RewardModel& reward = library->LevelRewards[i];
        const std::string entry = fmt::format("the level reward {}", i);
        // The save keeps no mark for these, so each load would offer them again.
        if (reward.Equals(RewardType::XP) || reward.Equals(RewardType::NONE)) {
            Log::Error("{}: {} is {}, which a save can't keep as claimed", kRewards, entry, ToText(reward.RewardType));
            // Skipped entries enter neither `kinds` nor `seen`: two equal XP rewards give this
            // error twice, but no error about a repeat.
            continue;
        }
        CheckReward(reward, entry, *texts);
        kinds.insert(reward.RewardType);
        // The kind is part of the key, so rewards of different kinds whose values read alike don't
        // clash. The first of two equal rewards passes and the later one is named: if 2 and 5 are
        // equal, counted from 0, the error is about 5.
        if (!seen.insert(ToText(reward.RewardType) + reward.GetRewardAsString()).second)
            Log::Error("{}: {} repeats an earlier one", kRewards, entry);
    }
    // STENCIL is not demanded, so levels without a stencil pass.
    for (const RewardType kind : {RewardType::STICKER, RewardType::COLOR, RewardType::PLAYERTITLE}) {
        if (!kinds.contains(kind)) Log::Error("{}: no level gives a reward of the kind {}", kRewards, ToText(kind));
    }

    // The sizes are tested apart from the contents, because the loops below say nothing about an
    // empty list. Three daily rewards give an error, four or more pass.
    if (library->DailyRewards.size() < kDailyRewards)
        Log::Error("{}: there are fewer than {} daily rewards", kRewards, kDailyRewards);
    if (library->SpecialDailyRewards.empty()) Log::Error("{}: there is no special daily reward", kRewards);
    for (size_t i = 0; i < library->DailyRewards.size(); ++i)
        CheckReward(library->DailyRewards[i], fmt::format("the daily reward {}", i), *texts);
    for (size_t i = 0; i < library->SpecialDailyRewards.size(); ++i)
        CheckReward(library->SpecialDailyRewards[i], fmt::format("the special daily reward {}", i), *texts);
}

/// Every path grants its titles by itself, and the popup names each kind of reward.
void ProgressionTextsExist() {
    const auto texts =
        InternalXMLHelper::LoadInternalData<LocalizationModel>(LocalLocalizationService::TRANSLATION_PATH);
    if (!texts) return;
    std::vector<std::string> keys;
    for (const PathCategory path :
         {PathCategory::Drawing, PathCategory::Writing, PathCategory::Selfcare, PathCategory::Connecting}) {
        for (const PlayerTitle title : *PathHelper::GetRewards(path))
            keys.push_back(PlayerTitleHelper::FormatKey(title));
    }
    // The kinds are taken from the enum's declaration, so a kind added there needs a text without
    // a change here. STENCIL asks for the key 'stencil-reward-title-stencil'.
    for (const std::string_view kind : SplitWords(EnumDeclaration(RewardType{}), ", "))
        keys.push_back("stencil-reward-title-" + Utf8::ToLower(kind));
    for (const std::string& key : keys) {
        if (!HasText(*texts, key))
            Log::Error("{}: there is no text with the key '{}'", LocalLocalizationService::TRANSLATION_PATH, key);
    }
}

}  // namespace

// This adds the function to the list of rules during static initialization. A rule without such a
// line would not be in the list.
WF_CONTENT_RULE(RewardsAreComplete);
WF_CONTENT_RULE(ProgressionTextsExist);

}  // namespace wf
