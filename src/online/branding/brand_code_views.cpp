/*
 * Provides the form in which a brand code is typed and the popup that shows what it brought. The
 * form sends the code off as a signal and stays busy until a warning comes back. Commands reach it
 * through the reference that it sets when it is initialized.
 */
#include "online/branding/brand_code_views.h"

#include "engine/core/utf8.h"
#include "engine/ui/image.h"
#include "framework/ui/ok_popup_view.h"
#include "online/branding/brand_code_signals.h"
#include "online/forms/form_view.h"

namespace wf {
namespace {

constexpr int kCodeLength = 20;

class BrandCodeUIView : public FormView, public IBrandCodeUI {
public:
    void Initialize() override {
        FormView::Initialize();
        // Set after the base has built the inputs, so whoever finds the view here can count on
        // failedWarning being filled.
        brandCodeUIRef->Set(this);
    }

    void ShowWarningMessage(const std::string& message) override {
        SetWarning(*failedWarning, "brandcode-" + message);
        // Ends the busy state that OnSubmit began; the button works again if the field still holds
        // text.
        SetBusy(false);
    }

private:
    void ConstructInputs() override {
        failedWarning = &ConstructWarning();
        ConstructSubText(Localized("brandcode-label"));
        // Must be filled before this method returns, because FormView::Initialize then calls
        // Update, and that reads the field through CanSubmit.
        codeInput = &ConstructLabel("brandcode-inputfield");
        codeInput->SetCharacterLimit(kCodeLength);
        ConstructSubText(Localized("brandcode-information"));
    }

    bool CanSubmit() const override { return AllHoldText({codeInput}); }

    void OnSubmit() override {
        failedWarning->HideWarning();
        // Comes before the dispatch: a warning shown while the signal is still being handled would
        // otherwise be followed by a busy state that nothing ends.
        SetBusy(true);
        checkBrandCodeTapEvent->Dispatch(Utf8::ToLower(codeInput->GetText()));
    }

    void OnCancel() override { cancelBrandCodeTapEvent->Dispatch(); }

    Inject<Ref<IBrandCodeUI>> brandCodeUIRef{this, "brandCodeUIRef"};
    Inject<CheckBrandCodeTapEvent> checkBrandCodeTapEvent{this, "checkBrandCodeTapEvent"};
    Inject<CancelBrandCodeTapEvent> cancelBrandCodeTapEvent{this, "cancelBrandCodeTapEvent"};

    Handle<TextField> codeInput;
    Handle<UserWarningLabel> failedWarning;
};

class BrandCodePopupUIView : public OkPopupView<IBrandCodePopupUIView, BrandCodePopupOkClickEvent> {
public:
    void Describe(Fields& f) override {
        OkPopupView::Describe(f);
        f("stickerPreviewImage", stickerPreviewImage);
    }

    void ShowBrandedContent(std::shared_ptr<Sprite> sprite) override {
        // Tests the sprite before the next line moves it away; a null one hides the picture.
        stickerPreviewImage->Object().SetActive(sprite != nullptr);
        stickerPreviewImage->SetSprite(std::move(sprite));
    }

private:
    Handle<Image> stickerPreviewImage;
};

}  // namespace

WF_COMPONENT(BrandCodeUIView);
WF_COMPONENT(BrandCodePopupUIView);

}  // namespace wf
