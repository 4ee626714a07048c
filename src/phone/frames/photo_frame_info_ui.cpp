/*
 * Shows the caption and author of a framed photo and reports a tap on the close button as an
 * event. Initialize publishes the panel in a shared reference, through which commands reach it to
 * call SetInfo.
 */
#include "phone/frames/photo_frame_info_ui.h"

#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/localization/localization_model.h"
#include "phone/frames/photo_frame.h"

namespace wf {

WF_COMPONENT(PhotoFrameInfoUIView);

void PhotoFrameInfoUIView::Describe(Fields& f) {
    f("infoLabel", infoLabel);
    f("nameLabel", nameLabel);
    f("infoContainer", infoContainer);
    f("animatedPanel", animatedPanel);
    f("closeButton", closeButton);
}

void PhotoFrameInfoUIView::Initialize() {
    photoFrameInfoUIRef->Set(this);
    Listen(closeButton->ClickSignal, this, [this] { closePhotoFrameInfoTappedEvent->Dispatch(); });
}

void PhotoFrameInfoUIView::Dispose() {
    // Clears the reference only while it still points here, so that a panel registered since is
    // not lost.
    if (photoFrameInfoUIRef->Get() == this) photoFrameInfoUIRef->Set(nullptr);
}

void PhotoFrameInfoUIView::SetInfo(const std::string& description, const std::string& nickname) {
    const LocalizationModel& texts = *localizationModelRef->Get();
    infoLabel->SetText(description);
    infoContainer->SetActive(!description.empty());
    const std::string author = nickname.empty() ? texts.GetText("nickname-post-anonymous") : nickname;
    nameLabel->SetText(texts.GetText("phone-feed-post-by") + " " + author);
}

void PhotoFrameInfoUIView::PopoutAndDestroy() {
    animatedPanel->PopOut(true);
    ViewHelper::RemoveViewComponent(*this);
}

}  // namespace wf
