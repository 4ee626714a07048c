#include "guides/quests/quest_missions.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/libraries/quest_meta_library.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"
#include "guides/quests/quest_item_condition.h"

namespace wf {

WF_COMPONENT(FindQuestItemMission);

std::string BaseQuestMission::QuestText(const std::string& suffix) const {
    const auto library = questLibraryRef->Get();
    const std::string key = "quest-" + Utf8::ToLower(ToText(Type())) + "-" + suffix;
    return (library ? library->GetSentenceText(key, 0) : std::nullopt).value_or("");
}

std::string BaseQuestMission::GetLocalizedMissionTitle() const {
    return QuestText("title");
}

std::string BaseQuestMission::GetLocalizedSubMissionDescription(int index) const {
    return QuestText(std::to_string(index));
}

void FindQuestItemMission::Describe(Fields& f) {
    BaseQuestMission::Describe(f);
    f("gatheredQuestItemCondition", gatheredQuestItemCondition);
    f("showHint", showHint);
    f("image", image);
}

int FindQuestItemMission::Current() const {
    return gatheredQuestItemCondition ? gatheredQuestItemCondition->Current() : 0;
}

int FindQuestItemMission::Count() const {
    return gatheredQuestItemCondition ? gatheredQuestItemCondition->Count() : 0;
}

float FindQuestItemMission::Progress() const {
    if (Count() == 0) return 0;
    return std::clamp(static_cast<float>(Current()) / static_cast<float>(Count()), 0.f, 1.f);
}

std::string FindQuestItemMission::GetLocalizedSubMissionDescription(int index) const {
    const std::string count = std::to_string(Count());
    return FillPlaceholders(BaseQuestMission::GetLocalizedSubMissionDescription(index),
                            {count, std::to_string(Current()), count});
}

namespace {

/// The block and the phase as they read inside a sentence: "the park at dawn". The names of the map and the journal
/// stand alone with a capital, which reads badly run together. Any block or phase is left out.
std::string PlaceInSentence(const LocalizationModel& texts, ConditionBlockType block, ConditionPhaseType phase) {
    const auto words = [&](std::string_view name) { return texts.GetText("mission-place-" + Utf8::ToLower(name)); };
    const std::string where = block == ConditionBlockType::Any ? "" : words(ToText(block));
    const std::string when = phase == ConditionPhaseType::Any ? "" : words(ToText(phase));
    if (where.empty() || when.empty()) return where + when;
    return FillPlaceholders(texts.GetText("mission-place"), {where, when});
}

}  // namespace

/// Where the first part still missing lies: its phase, its block and its street, named as the street's title on the
/// screen names it, so the player can match the two.
std::string FindQuestItemMission::GetLocalizedHint() const {
    if (!showHint || !gatheredQuestItemCondition || Progress() >= 1) return "";
    const QuestItemCondition* missing = nullptr;
    for (const Handle<Condition>& each : gatheredQuestItemCondition->Conditions()) {
        if (!each || each->Check()) continue;
        missing = dynamic_cast<const QuestItemCondition*>(each.Get());
        if (missing) break;
    }
    const auto library = questMetaLibraryRef->Get();
    if (!missing || !library) return "";
    const auto entry = std::ranges::find(library->QuestItemMetaDatas, missing->Item(), &QuestMetaModel::ItemType);
    if (entry == library->QuestItemMetaDatas.end()) return "";
    const LocalizationModel& texts = Localization();
    const std::string street = entry->AreaNameKey.empty() ? "" : texts.GetText(entry->AreaNameKey);
    return FillPlaceholders(QuestText("hint"), {PlaceInSentence(texts, entry->BlockType, entry->PhaseType), street});
}

}  // namespace wf
