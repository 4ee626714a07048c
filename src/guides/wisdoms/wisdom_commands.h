#pragma once

#include "framework/core/command.h"
#include "guides/wisdoms/wisdom.h"

namespace wf {

class ICamera;
struct BlockStatus;
struct ExerciseStatus;
struct GameStateModel;

/// The first registered pigeon that belongs to the current area; null when there is none.
Ptr<IWisdom> CurrentAreaWisdom(const Refs<IWisdom>& wisdoms, const BlockStatus& blockStatus);
/// Whether the player has ever finished the pigeon's first talk: that is what makes every pigeon "seen".
bool HasSeenWisdom(const GameStateModel& gameState);

/// The text that the commands log when they find no pigeon in the current area.
inline constexpr std::string_view kNoWisdomInCurrentArea =
    "Can't set dialog status to wisdom as there is no wisdom in current area.";

/// Base of the commands that act on the pigeon of the current area.
template <class... Parameters>
class CurrentAreaWisdomCommand : public CommandWith<Parameters...> {
protected:
    Ptr<IWisdom> Wisdom() const { return CurrentAreaWisdom(*wisdomRefs, *blockStatus); }

    Inject<Refs<IWisdom>> wisdomRefs{this, "wisdomRefs"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
};

class AbortIfSeenWisdomCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

class AbortIfNotSeenWisdomCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// A first meeting starts as if the pigeon that came into view had been tapped.
class ForceWisdomMeetingCommand : public Command {
    InjectParameter<Handle<IWisdom>> wisdom{this, "wisdom"};
    Inject<WisdomTappedEvent> wisdomTappedEvent{this, "wisdomTappedEvent"};

    void Execute() override;
};

class GrabAttentionCurrentAreaWisdomsCommand : public CurrentAreaWisdomCommand<> {
    void Execute() override;
};

/// Turns the camera, from where it stands, to the pigeon.
class LookAtWisdomCommand : public CurrentAreaWisdomCommand<> {
    static constexpr float WISDOM_HEIGHT = 2.5f;

    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void Execute() override;
};

/// Up for true, down for false: the pigeon of the visit.
class MakeWisdomFlyCommand : public CommandWith<bool> {
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};

    void Execute(bool up) override;
};

class SetWisdomExerciseAvailabilityCommand : public CurrentAreaWisdomCommand<bool> {
    void Execute(bool available) override;
};

class CloseWisdomCommand : public CurrentAreaWisdomCommand<> {
    void Execute() override;
};

}  // namespace wf
