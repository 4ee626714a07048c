/*
 * Names the one field of the experience record for Fields.
 */
#include "gamedata/records/xp_model.h"

#include "engine/core/fields.h"

namespace wf {

void XPModel::Describe(Fields& f) {
    f("CurrentXP", CurrentXP);
}

}  // namespace wf
