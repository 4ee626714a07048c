/*
 * Builds a mission's text identifier and names its fields for Fields.
 */
#include "gamedata/records/mission_model.h"

#include "engine/core/fields.h"

namespace wf {

std::string MissionModel::Identifier() const {
    // The int member hides the enum of the same name, so the cast must spell out wf::MissionType.
    return ToText(static_cast<wf::MissionType>(MissionType)) + "_" + MissionId;
}

void MissionModel::Describe(Fields& f) {
    f("IsActive", IsActive);
    f("IsSeen", IsSeen);
    f("IsNotifyGiven", IsNotifyGiven);
    f("RewardAvailable", RewardAvailable);
    f("MissionType", MissionType);
    f("MissionId", MissionId);
    f("CreationDate", CreationDate);
}

}  // namespace wf
