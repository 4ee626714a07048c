/*
 * Names a library entry's fields for Fields; the three keys carry an @, the texts none.
 */
#include "gamedata/records/page_meta_model.h"

#include "engine/core/fields.h"

namespace wf {

void PageMetaModel::Describe(Fields& f) {
    f("@PageKey", PageKey);
    f("@PhaseKey", PhaseKey);
    f("@BlockKey", BlockKey);
    f("Title", Title);
    f("ShortQuestion", ShortQuestion);
    f("Question", Question);
}

}  // namespace wf
