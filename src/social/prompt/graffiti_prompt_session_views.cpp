/*
 * Fills the session panels and passes their clicks on. Each panel gets its content from one set-up
 * call, which writes the texts and attaches the listeners, so its buttons do nothing before that
 * call. The panels change no session and do not close themselves: they dispatch signals, and the
 * chains that answer do the work. The warning takes callbacks instead of signals, because whoever
 * opens it waits for the answer.
 */
#include "social/prompt/graffiti_prompt_session_views.h"

#include "engine/platform/device.h"
#include "engine/platform/share_sheet.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/ui/animated_button.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"
#include "graffiti/surface/wall.h"
#include "social/prompt/graffiti_prompt_signals.h"

namespace wf {

WF_COMPONENT(GraffitiPromptSharedWallWarningUIView);
WF_COMPONENT(GraffitiPromptSharedWallNewUIView);
WF_COMPONENT(GraffitiPromptSharedWallJoinUIView);
WF_COMPONENT(GraffitiPromptSharedWallNewlyCreatedUIView);
WF_COMPONENT(GraffitiPromptSharedWallShareUIView);

void GraffitiPromptSharedWallWarningUIView::Describe(Fields& f) {
    f("codeText", codeText);
    f("acceptButton", acceptButton);
    f("cancelButton", cancelButton);
}

// What a lambda captures is const inside it, so each click fires a fresh copy of the callback.
void GraffitiPromptSharedWallWarningUIView::SetUp(const std::string& code, Callback<> onAccept, Callback<> onCancel) {
    codeText->SetText(code);
    Listen(acceptButton->ClickSignal, this, [onAccept] { Callback<>(onAccept).Fire(); });
    Listen(cancelButton->ClickSignal, this, [onCancel] { Callback<>(onCancel).Fire(); });
}

void GraffitiPromptSharedWallNewUIView::Describe(Fields& f) {
    f("label", label);
    f("createButton", createButton);
    f("cancelButton", cancelButton);
}

void GraffitiPromptSharedWallNewUIView::SetWall(const Handle<IWall>& wall, const std::string& session) {
    const LocalizationModel& localization = *localizationRef->Get();
    // An empty session means that the wall has none, and gives the plain label. Otherwise the code
    // goes into the other label, so the player sees which session the wall is in now.
    label->SetText(session.empty()
                       ? localization.GetText("shared-wall-new-label")
                       : FillPlaceholders(localization.GetText("shared-wall-new-label-existing"), {session}));
    // The wall is captured by value, so the listener does not depend on the caller's reference
    // after this call returns.
    Listen(createButton->ClickSignal, this, [this, wall] { createEvent->Dispatch(wall); });
    Listen(cancelButton->ClickSignal, this, [this] { cancelEvent->Dispatch(); });
}

void GraffitiPromptSharedWallJoinUIView::Describe(Fields& f) {
    f("codeField", codeField);
    f("joinButton", joinButton);
    f("cancelButton", cancelButton);
}

// The field is emptied and limited to four characters, but a shorter entry can still be sent. The
// code goes out as typed, and whether it exists is for the join chain to find out.
void GraffitiPromptSharedWallJoinUIView::SetWall(const Handle<IWall>& tapped) {
    wall = tapped;
    codeField->SetCharacterLimit(kCodeLength);
    codeField->SetText("");
    // The field is read at the click, not when the listener is attached, since it is still empty
    // now.
    Listen(joinButton->ClickSignal, this, [this] { joinEvent->Dispatch(wall, codeField->GetText()); });
    Listen(cancelButton->ClickSignal, this, [this] { cancelEvent->Dispatch(); });
}

void GraffitiPromptSharedWallNewlyCreatedUIView::Describe(Fields& f) {
    f("codeText", codeText);
    f("shareButton", shareButton);
    f("startButton", startButton);
    f("cancelButton", cancelButton);
}

// Start raises the confirmed signal directly, so it skips the lock check and the load that the
// prompt's own paint button goes through. Cancel reports that the panel is done without painting,
// and share leaves the panel open under the sheet.
void GraffitiPromptSharedWallNewlyCreatedUIView::SetWall(const Handle<IWall>& tapped, const std::string& code) {
    wall = tapped;
    codeText->SetText(code);
    Listen(shareButton->ClickSignal, this, [this] { shareEvent->Dispatch(wall); });
    Listen(startButton->ClickSignal, this, [this] { confirmedEvent->Dispatch(); });
    Listen(cancelButton->ClickSignal, this, [this] { doneEvent->Dispatch(); });
}

void GraffitiPromptSharedWallShareUIView::Describe(Fields& f) {
    f("codeText", codeText);
    f("description", description);
    f("shareButton", shareButton);
    f("copyButton", copyButton);
    f("cancelButton", cancelButton);
    f("copiedText", copiedText);
}

// Away from a phone the share button is hidden and a second line under the description says that
// sharing is not supported, which leaves copying as the way to pass the code on.
void GraffitiPromptSharedWallShareUIView::SetCode(const std::string& sessionCode, bool onPhone) {
    code = sessionCode;
    const LocalizationModel& localization = *localizationRef->Get();
    codeText->SetText(code);
    std::string text = localization.GetText("shared-wall-share-description");
    if (!onPhone) text += "\n" + localization.GetText("share-warning-not-supported");
    description->SetText(text);
    shareButton->Object().SetActive(onPhone);
    // The note that the code was copied stays hidden until the copy button is pressed. A layout
    // may lack it.
    if (copiedText) copiedText->Object().SetActive(false);
    const std::string message = FillPlaceholders(localization.GetText("shared-wall-share-message", false), {code});
    Listen(shareButton->ClickSignal, this, [message] {
        // Where the platform offers no share sheet, the click does nothing.
        if (const auto sheet = Global<PhoneServices>().ShareSheet) sheet->Show({.Text = message}, {});
    });
    Listen(copyButton->ClickSignal, this, [this] {
        // Copying takes the bare code, ready for the join field, while sharing sends the whole
        // message around it.
        Device::SetClipboard(code);
        if (copiedText) copiedText->Object().SetActive(true);
    });
    Listen(cancelButton->ClickSignal, this, [this] { doneEvent->Dispatch(); });
}

}  // namespace wf
