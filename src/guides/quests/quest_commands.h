#pragma once

#include <memory>

#include "framework/core/command.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/quests/quest_item.h"

namespace wf {

class ICamera;
class QuestItemPickupAnimationView;
struct BlockStatus;
struct DialogStatus;
struct GameStateModel;

/// The first quest item that is active in the current area; the quest dialog acts on it alone.
Ptr<IQuestItem> QuestItemInCurrentArea(const Refs<IQuestItem>& questItems, const BlockStatus& blockStatus);

/// Shows every quest item whose kind is not yet held and hides the others.
class UpdateQuestItemsCommand : public Command {
    Inject<Refs<IQuestItem>> questItemRefs{this, "questItemRefs"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

class GrabAttentionQuestItemInAreaCommand : public Command {
    Inject<Refs<IQuestItem>> questItemRefs{this, "questItemRefs"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

/// Turns the camera, from where it stands, to the quest item here.
class LookAtQuestItemCommand : public Command {
    Inject<Refs<IQuestItem>> questItemRefs{this, "questItemRefs"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void Execute() override;
};

class ResetQuestStatusCommand : public Command {
    Inject<QuestDialogStatus> questDialogStatus{this, "questDialogStatus"};

    void Execute() override;
};

class SetDialogStatusToQuestItemQuestDialogCommand : public Command {
    Inject<Refs<IQuestItem>> questItemRefs{this, "questItemRefs"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute() override;
};

using UpdateQuestDialogUICommand = ShowNextSentenceCommand<QuestLibraryModel>;

/// Gives the quest item here, then the item it brings along.
class AddQuestItemToInventoryCommand : public Command {
    Inject<Refs<IQuestItem>> questItemRefs{this, "questItemRefs"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<QuestDialogStatus> questDialogStatus{this, "questDialogStatus"};

    void Execute() override;
};

/// Shows, one after another in front of the camera, what this dialog gave, from the first item that has an animation
/// on. Holds its chain until the last one has gone.
class SpawnQuestAnimationIfNeededCommand : public Command {
public:
    static constexpr std::string_view kAnimationPath = "Quests/QuestItemPickupAnimation";

private:
    Inject<QuestDialogStatus> questDialogStatus{this, "questDialogStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    Inject<IContext> context{this, "context"};

    void ExecuteOverTime() override;
    /// The state that runs it stays while the chain is held.
    Routine ShowAll(std::vector<QuestItem> items);
};

}  // namespace wf
