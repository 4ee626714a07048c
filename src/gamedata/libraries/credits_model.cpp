/*
 * Maps the credits entries and their list to the field names used in content.
 */
#include "gamedata/libraries/credits_model.h"

#include "engine/core/fields.h"

namespace wf {

void CreditsEntry::Describe(Fields& f) {
    f("Type", Type);
    f("Content", Content);
}

void CreditsModel::Describe(Fields& f) {
    f("Entries", Entries);
}

}  // namespace wf
