/*
 * Runs the panel in which the player types a tag and picks its font, and the ready-made words that
 * skip it. `Initialize` builds a button for each font of the library, and `SetVisible` opens the
 * panel with an empty field. OK and Cancel first let it animate out and then submit or hide. The
 * index of the chosen font is shared by the buttons, the field and the signal, and outlives a
 * closing of the panel.
 */
#include "graffiti/shapes/tag_tool.h"

#include "engine/core/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "graffiti/mode/graffiti_signals.h"
#include "graffiti/shapes/shape_signals.h"

namespace wf {

WF_COMPONENT(TagToolUIView);
WF_COMPONENT(HighlightedWordUIView);

void TagToolUIView::Describe(Fields& f) {
    f("fontButtonTemplate", fontButtonTemplate);
    f("animatedPanel", animatedPanel);
    f("canvasGroup", canvasGroup);
    f("okButton", okButton);
    f("cancelButton", cancelButton);
    f("closeButton", closeButton);
    f("editableText", editableText);
}

void TagToolUIView::Initialize() {
    tagToolUIRef->Set(this);
    // Guards against a second set of buttons, and a reset of the chosen font, should the view be
    // initialized again.
    if (fontButtons.empty()) AddFontButtons();
    Listen(okButton->ClickSignal, this, [this] { PopOut(&TagToolUIView::Submit); });
    Listen(cancelButton->ClickSignal, this, [this] { PopOut(&TagToolUIView::Hide); });
    Listen(closeButton->ClickSignal, this, [this] { closeGraffitiButtonTappedEvent->Dispatch(); });
}

void TagToolUIView::AddFontButtons() {
    library = GraffitiFontLibrary::Get();
    currentFontIndex = library->DefaultIndex();
    for (int i = 0; i < std::ssize(library->Fonts); ++i) {
        SceneObject& copy = fontButtonTemplate->Copy(fontButtonTemplate->Parent());
        copy.SetName(fmt::format("Font{}", i));
        // The template is inactive, and so is a fresh copy of it.
        copy.SetActive(true);
        copy.GetComponentInChildren<Text>()->SetFont(library->Fonts[i].Font.Shared());
        fontButtons.emplace_back(copy.GetComponent<AnimatedButton>());
        // The index is captured by value, as each button must keep its own after the loop has
        // moved on.
        fontButtons.back()->InstantClickSignal.AddListener(this, [this, i] {
            SetFont(i);
            // A tap on a font button interrupts the typing, so the field is opened again.
            editableText->BeginEdit();
        });
    }
}

void TagToolUIView::SetVisible(bool visible) {
    Object().SetActive(visible);
    // Also undoes the lock that `PopOut` set when the panel last closed.
    canvasGroup->SetInteractable(visible);
    if (!visible) return animatedPanel->PopOut({}, false, true);

    // Repeated at each opening, so that the buttons and the field agree with the font chosen last.
    SetFont(currentFontIndex);
    editableText->SetText({});
    editableText->BeginEdit();
    animatedPanel->PopIn();
}

void TagToolUIView::Remove() {
    ViewHelper::RemoveViewComponent(*this);
    Object().Destroy();
}

void TagToolUIView::SetFont(int index) {
    currentFontIndex = index;
    // Goes through all the buttons, so exactly one stays selected whichever was before. Button and
    // font share an index, as both follow the order of the library.
    for (int i = 0; i < std::ssize(fontButtons); ++i)
        i == index ? fontButtons[i]->Select() : fontButtons[i]->Deselect();
    // Inactive texts are included, because a part of the field that is hidden now would otherwise
    // turn up in the old font.
    for (Text* text : editableText->Object().GetComponentsInChildren<Text>(Inactive::Include))
        text->SetFont(library->Fonts.at(index).Font.Shared());
}

// Input is locked before the animation starts, so a second tap cannot start another closing. The
// given method runs when the panel is out.
void TagToolUIView::PopOut(void (TagToolUIView::*then)()) {
    editableText->EndEdit();
    canvasGroup->SetInteractable(false);
    animatedPanel->PopOut({this, then});
}

void TagToolUIView::Submit() {
    const std::string text = editableText->GetText();
    // Trimming is for the test alone: three spaces just close the panel, while " hi " is sent with
    // its spaces.
    if (Utf8::Trim(text).empty()) return Hide();
    tagToolOkTappedEvent->Dispatch(text, library->Fonts.at(currentFontIndex));
}

void HighlightedWordUIView::Describe(Fields& f) {
    f("text", text);
    f("button", button);
}

void HighlightedWordUIView::Initialize() {
    // The label is read at the tap, so a word that is changed later is sent as it then stands.
    Listen(button->ClickSignal, this, [this] { highlightedWordTappedEvent->Dispatch(text->GetText()); });
}

}  // namespace wf
