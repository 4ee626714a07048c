#pragma once

#include <string>

#include "framework/core/command.h"

namespace wf {

class IArea;
class IAreaTitle;
class INextAreaIndicatorUI;
struct BlockStatus;
struct CameraStatus;
struct DialogLibraryModel;
struct LocalizationModel;
struct ObstructionHintStatus;

/// The title is the name of the current area's group.
class SetAreaTitleVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IAreaTitle>> areaTitleRef{this, "areaTitleRef"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};

    void Execute(bool visible) override;
};

/// Tells each side's card what lies that way. A neighbour is named only when it is open and in another group.
class SetNextAreaIndicatorTextCommand : public Command {
    Inject<Ref<INextAreaIndicatorUI>> indicatorRef{this, "indicatorRef"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<ObstructionHintStatus> obstructionHintStatus{this, "obstructionHintStatus"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<Ref<DialogLibraryModel>> dialogLibraryRef{this, "dialogLibraryRef"};

    void Execute() override;
    std::string ObstructionText() const;
    std::string NameOf(const IArea& neighbour) const;
};

class UpdateNextAreaIndicatorVisibilityCommand : public Command {
    Inject<Ref<INextAreaIndicatorUI>> indicatorRef{this, "indicatorRef"};
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};

    void Execute() override;
};

class HideNextAreaIndicatorsCommand : public Command {
    Inject<Ref<INextAreaIndicatorUI>> indicatorRef{this, "indicatorRef"};

    void Execute() override;
};

}  // namespace wf
