#pragma once

#include "framework/core/command.h"
#include "world/camera/strafer_state.h"

namespace wf {

struct BlockStatus;

/// Answers `CameraUpdateTutorialArrows`. Goes on only while the camera is at or near one end of its area and the way
/// on from there is missing or obstructed.
class AbortIfEndIsNotObstructed : public Command {
protected:
    explicit AbortIfEndIsNotObstructed(StraferState end) : end(end) {}

private:
    void Execute() override;
    bool IsNearEnd() const;

    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    InjectParameter<float> progress{this, "progress"};
    InjectParameter<StraferState> state{this, "state"};

    StraferState end;
};

class AbortIfLeftIsNotObstructed : public AbortIfEndIsNotObstructed {
public:
    AbortIfLeftIsNotObstructed() : AbortIfEndIsNotObstructed(StraferState::Left) {}
};

class AbortIfRightIsNotObstructed : public AbortIfEndIsNotObstructed {
public:
    AbortIfRightIsNotObstructed() : AbortIfEndIsNotObstructed(StraferState::Right) {}
};

/// Is not saved: an obstruction actor has to open the same way for it to stay open.
class SetCurrentAreaUnblockRightCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

}  // namespace wf
