#pragma once

#include <vector>

#include "engine/core/resources.h"
#include "framework/core/view.h"
#include "graffiti/mode/panel_command.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class CanvasGroup;
class CloseGraffitiButtonTappedEvent;
class HighlightedWordTappedEvent;
class TagToolOkTappedEvent;
class Text;
class TextField;
struct GraffitiFontLibrary;

class ITagToolUI : public virtual IView {
public:
    /// It opens with an empty field, the keyboard and the font chosen last.
    virtual void SetVisible(bool visible) = 0;
    /// At once, with every view in it.
    virtual void Remove() = 0;
};

/// Asks for the words and the font of a tag. Its object starts inactive.
class TagToolUIView : public View, public ITagToolUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void SetVisible(bool visible) override;
    void Remove() override;

private:
    void AddFontButtons();
    void SetFont(int index);
    void PopOut(void (TagToolUIView::*then)());
    void Submit();
    void Hide() { SetVisible(false); }

    Inject<Ref<ITagToolUI>> tagToolUIRef{this, "tagToolUIRef"};
    Inject<TagToolOkTappedEvent> tagToolOkTappedEvent{this, "tagToolOkTappedEvent"};
    Inject<CloseGraffitiButtonTappedEvent> closeGraffitiButtonTappedEvent{this, "closeGraffitiButtonTappedEvent"};

    /// Inactive.
    Handle<SceneObject> fontButtonTemplate;
    Handle<AnimatedPanel> animatedPanel;
    Handle<CanvasGroup> canvasGroup;
    Handle<AnimatedButton> okButton;
    Handle<AnimatedButton> cancelButton;
    /// Leaves graffiti mode.
    Handle<AnimatedButton> closeButton;
    Handle<TextField> editableText;

    Asset<GraffitiFontLibrary> library;
    std::vector<Handle<AnimatedButton>> fontButtons;
    int currentFontIndex = 0;
};

/// A ready-made word: a tap makes a tag of its label, in the default font.
class HighlightedWordUIView : public View {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

private:
    Inject<HighlightedWordTappedEvent> highlightedWordTappedEvent{this, "highlightedWordTappedEvent"};

    Handle<Text> text;
    Handle<AnimatedButton> button;
};

class SetTagToolUIVisibleCommand : public PanelCommand<ITagToolUI, bool> {
    void Apply(ITagToolUI& tool, bool visible) override { tool.SetVisible(visible); }
};

}  // namespace wf
