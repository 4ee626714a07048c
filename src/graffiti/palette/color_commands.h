#pragma once

#include "graffiti/mode/drawer.h"
#include "graffiti/mode/graffiti_status_commands.h"
#include "graffiti/mode/tool_panel.h"
#include "graffiti/palette/color_panel.h"

namespace wf {

struct GameStateModel;

class GameStateRecentColorsUpdatedEvent;

using SetColorsUIVisibleCommand = SetDrawerVisibleCommand<IGraffitiColorsUI>;

/// Fills the colour drawer over a few frames: the player's colours first, then a lock for each of the others.
class InstantiateColorsCommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<IColorsContainerUI>> colorsContainerUIRef{this, "colorsContainerUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void ExecuteOverTime() override { StartRoutine(BuildPalette()); }
    Routine BuildPalette();
};

class SelectGameStateSelectedColorCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<ColorTappedEvent> colorTappedEvent{this, "colorTappedEvent"};

    void Execute() override;
};

class SelectColorButtonCommand : public PanelCommand<IColorsContainerUI> {
    InjectParameter<Color> color{this, "color"};

    void Apply(IColorsContainerUI& swatches) override { swatches.SetColorSelected(*color); }
};

class UpdateSprayButtonColorCommand : public PanelCommand<IGraffitiToolSprayButtonUI> {
    InjectParameter<Color> color{this, "color"};

    void Apply(IGraffitiToolSprayButtonUI& sprayButton) override { sprayButton.UpdatePickedColor(*color); }
};

class UpdateGraffitiStatusColorCommand : public GraffitiStatusCommand<> {
    InjectParameter<Color> color{this, "color"};

    void Execute() override { graffitiStatus->Color = *color; }
};

/// Also reports the choice when it differs from the saved colour, so it runs before that is replaced.
class SetColorModelAsUsedCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<Color> color{this, "color"};

    void Execute() override;
};

class UpdateGameStateSelectedColorCommand : public GraffitiStatusCommand<> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// A colour that is among the recent ones keeps its place; a seventh pushes out the oldest.
class UpdateGameStateRecentColorsCommand : public GraffitiStatusCommand<> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<GameStateRecentColorsUpdatedEvent> recentColorsUpdatedEvent{this, "recentColorsUpdatedEvent"};

    void Execute() override;
};

class ClearGameStateRecentColorsCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<GameStateRecentColorsUpdatedEvent> recentColorsUpdatedEvent{this, "recentColorsUpdatedEvent"};

    void Execute() override;
};

class UpdateRecentColorsCommand : public PanelCommand<IGraffitiToolUI> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Apply(IGraffitiToolUI& panel) override;
};

}  // namespace wf
