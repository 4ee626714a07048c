/*
 * Names the fields of unlocked stencils, colour packs and colours for Fields. Seen and used flags
 * take no part in comparing packs or colours.
 */
#include "gamedata/records/unlockables.h"

#include "engine/core/fields.h"

namespace wf {

void UnlockableStencilModel::Describe(Fields& f) {
    f("StencilName", StencilName);
    f("IsSeen", IsSeen);
    f("UnlockedDate", UnlockedDate);
    f("IsUsed", IsUsed);
}

void UnlockableColorPackModel::Describe(Fields& f) {
    f("Pack", Pack);
    f("IsSeen", IsSeen);
    f("IsUsed", IsUsed);
}

void UnlockableColorModel::Describe(Fields& f) {
    f("Color", Color);
    f("IsSeen", IsSeen);
}

}  // namespace wf
