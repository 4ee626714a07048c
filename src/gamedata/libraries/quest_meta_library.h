/*
 * Holds the table of quest items, each tied to a block type, a phase type and an area name key.
 * Block and phase start as Any, so a default entry names no particular one.
 */
#pragma once

#include <string>
#include <vector>

#include "gamedata/records/condition_types.h"
#include "gamedata/records/inventory_model.h"

namespace wf {

/// Where a quest item lies.
struct QuestMetaModel {
    std::string Id;  ///< The item's object id.
    ConditionBlockType BlockType = ConditionBlockType::Any;
    ConditionPhaseType PhaseType = ConditionPhaseType::Any;
    QuestItem ItemType = QuestItem::Community_Poster;
    std::string AreaNameKey;

    void Describe(Fields& f);
};

struct QuestMetaLibraryModel {
    std::vector<QuestMetaModel> QuestItemMetaDatas;

    void Describe(Fields& f);
};

}  // namespace wf
