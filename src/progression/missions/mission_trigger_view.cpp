#include "progression/missions/mission.h"

namespace wf {
namespace {

/// Placed in a scene of the city: the claim of its mission sets off the actors that listen to its key. Only triggers of
/// loaded scenes are registered.
class MissionTriggerView : public View, public IMissionTrigger {
public:
    void Describe(Fields& f) override {
        f("missionId", missionId);
        f("triggerKey", triggerKey);
    }
    void Initialize() override { Join(missionTriggers, this); }

    const std::string& MissionIdentifier() const override { return missionId; }
    void Dispatch() override { triggerMissionEvent->Dispatch(triggerKey); }

private:
    Inject<Refs<IMissionTrigger>> missionTriggers{this, "missionTriggers"};
    Inject<TriggerMissionEvent> triggerMissionEvent{this, "triggerMissionEvent"};

    std::string missionId;
    std::string triggerKey;
};

}  // namespace

WF_COMPONENT(MissionTriggerView);

}  // namespace wf
