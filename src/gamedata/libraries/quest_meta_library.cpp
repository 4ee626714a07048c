/*
 * Binds the quest item table and the fields of its entries to the names under which Fields handles
 * them.
 */
#include "gamedata/libraries/quest_meta_library.h"

#include "engine/core/fields.h"

namespace wf {

void QuestMetaModel::Describe(Fields& f) {
    f("@Id", Id);
    f("@BlockType", BlockType);
    f("@PhaseType", PhaseType);
    f("@ItemType", ItemType);
    f("@AreaNameKey", AreaNameKey);
}

void QuestMetaLibraryModel::Describe(Fields& f) {
    f("QuestItemMetaDatas", QuestItemMetaDatas);
}

}  // namespace wf
