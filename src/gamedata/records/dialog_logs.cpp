/*
 * Names the fields of the two dialogue logs for Fields; both share the name of the counter.
 */
#include "gamedata/records/dialog_logs.h"

#include "engine/core/fields.h"

namespace wf {

void DialogLog::Describe(Fields& f) {
    f("DialogKey", DialogKey);
    f("DialogCompletedCount", DialogCompletedCount);
}

void GuardianLog::Describe(Fields& f) {
    f("Id", Id);
    f("DialogCompletedCount", DialogCompletedCount);
}

}  // namespace wf
