/*
 * Declares the five session panels over one template base that handles their life cycle.
 * Initialize puts the view into the holder of its interface, and through that holder commands find
 * and close the panel without knowing the view class. After creation the opener calls the panel's
 * SetUp, SetWall or SetCode once to give it content. From then on the panel only reports clicks,
 * through injected signals or, for the warning, through callbacks.
 */
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/ui_view.h"

// The small panels of a shared wall's session, beside the prompt. Each closes at once.
namespace wf {

class AnimatedButton;
class GraffitiPromptCreateNewSessionCancelledEvent;
class GraffitiPromptCreateNewSessionEvent;
class GraffitiPromptConfirmedEvent;
class GraffitiPromptJoinEvent;
class GraffitiPromptNewlyCreatedDoneEvent;
class GraffitiPromptShareDoneEvent;
class GraffitiPromptShareEvent;
class IWall;
class LocalizationModel;
class Text;
class TextField;

/// The base of the five: a holder of its own, and no animation on the way out.
template <class Interface>
class SessionPanelView : public View, public Interface {
public:
    // From here on the panel counts as open for the commands that ask its holder, even before its
    // content is set.
    void Initialize() override { holder->Set(this); }
    // The object is fetched before the view component is removed, so that nothing of the view is
    // needed for the last step. There is no pop-out to wait for.
    void PopoutAndDestroy() override {
        SceneObject& object = Object();
        ViewHelper::RemoveViewComponent(*this);
        object.Destroy();
    }

private:
    // The interface is the key: each kind of panel has its own holder, so closing one kind leaves
    // the others open.
    Inject<Ref<Interface>> holder{this, "holder"};
};

// Adds nothing to IUIView. It exists as a type of its own so that a holder and the destroy command
// can name this panel; the four interfaces below do the same.
class IGraffitiPromptSharedWallWarningUI : public virtual IUIView {};
/// The wall has a session already: leaving it for another is asked first.
class GraffitiPromptSharedWallWarningUIView : public SessionPanelView<IGraffitiPromptSharedWallWarningUI> {
public:
    void Describe(Fields& f) override;
    // Either callback may run long after this call, at the click, so what it refers to has to live
    // as long as the panel.
    void SetUp(const std::string& code, Callback<> onAccept, Callback<> onCancel);

private:
    Handle<Text> codeText;
    Handle<AnimatedButton> acceptButton;
    Handle<AnimatedButton> cancelButton;
};

class IGraffitiPromptSharedWallNewUI : public virtual IUIView {};
class GraffitiPromptSharedWallNewUIView : public SessionPanelView<IGraffitiPromptSharedWallNewUI> {
public:
    void Describe(Fields& f) override;
    // An empty session stands for a wall that has none.
    void SetWall(const Handle<IWall>& wall, const std::string& session);

private:
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<GraffitiPromptCreateNewSessionEvent> createEvent{this, "createEvent"};
    // The join panel raises this same signal, so one chain answers the cancel of both.
    Inject<GraffitiPromptCreateNewSessionCancelledEvent> cancelEvent{this, "cancelEvent"};

    Handle<Text> label;
    Handle<AnimatedButton> createButton;
    Handle<AnimatedButton> cancelButton;
};

class IGraffitiPromptSharedWallJoinUI : public virtual IUIView {};
class GraffitiPromptSharedWallJoinUIView : public SessionPanelView<IGraffitiPromptSharedWallJoinUI> {
public:
    // The most the field accepts, not a required length.
    static constexpr int kCodeLength = 4;

    void Describe(Fields& f) override;
    void SetWall(const Handle<IWall>& wall);

private:
    Inject<GraffitiPromptJoinEvent> joinEvent{this, "joinEvent"};
    Inject<GraffitiPromptCreateNewSessionCancelledEvent> cancelEvent{this, "cancelEvent"};

    Handle<TextField> codeField;
    Handle<AnimatedButton> joinButton;
    Handle<AnimatedButton> cancelButton;
    // Kept from SetWall, because the click that sends it with the code comes later.
    Handle<IWall> wall;
};

class IGraffitiPromptSharedWallNewlyCreatedUI : public virtual IUIView {};
class GraffitiPromptSharedWallNewlyCreatedUIView : public SessionPanelView<IGraffitiPromptSharedWallNewlyCreatedUI> {
public:
    void Describe(Fields& f) override;
    void SetWall(const Handle<IWall>& wall, const std::string& code);

private:
    Inject<GraffitiPromptShareEvent> shareEvent{this, "shareEvent"};
    // The same signal that ends the prompt's own paint chain, so starting from here leads to the
    // same place.
    Inject<GraffitiPromptConfirmedEvent> confirmedEvent{this, "confirmedEvent"};
    Inject<GraffitiPromptNewlyCreatedDoneEvent> doneEvent{this, "doneEvent"};

    Handle<Text> codeText;
    Handle<AnimatedButton> shareButton;
    Handle<AnimatedButton> startButton;
    Handle<AnimatedButton> cancelButton;
    Handle<IWall> wall;
};

class IGraffitiPromptSharedWallShareUI : public virtual IUIView {};
class GraffitiPromptSharedWallShareUIView : public SessionPanelView<IGraffitiPromptSharedWallShareUI> {
public:
    void Describe(Fields& f) override;
    // The caller says whether this is a phone; the panel does not ask the device itself. With
    // false, the share button is hidden.
    void SetCode(const std::string& code, bool onPhone);

private:
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<GraffitiPromptShareDoneEvent> doneEvent{this, "doneEvent"};

    Handle<Text> codeText;
    Handle<Text> description;
    Handle<AnimatedButton> shareButton;
    Handle<AnimatedButton> copyButton;
    Handle<AnimatedButton> cancelButton;
    // May be unset, and is tested before each use. The other handles here are used untested, so
    // the layout must supply them.
    Handle<Text> copiedText;
    // Read again by the copy button at the click.
    std::string code;
};

}  // namespace wf
