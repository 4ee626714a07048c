/*
 * Drives the journal's button in the opened inventory and the small buttons of its sub-menu.
 * Opening the journal remembers whether the news badge was lit, puts it out and dispatches the
 * contents page; hiding the sub-menu sets the badge back from that memory. A sub-menu button
 * carries one page and hands it to its callback when pressed.
 */
#include "progression/inventory/journal_button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/core/ref.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/signals/journal_signals.h"

namespace wf {
namespace {

const char* PageName(JournalModel::SpecialPage page) {
    using enum JournalModel::SpecialPage;
    switch (page) {
        case toc: return "toc";
        case path: return "path";
        case wisdoms: return "wisdoms";
        case help: return "help";
        case blank: return "blank";
    }
    // Reached only by a value that no case names; the label's key then ends after its last hyphen.
    return "";
}

}  // namespace

WF_COMPONENT(JournalSubButtonUI);
WF_COMPONENT(JournalButtonUIView);

void JournalSubButtonUI::Describe(Fields& f) {
    f("button", button);
    f("label", label);
    f("newIndicator", newIndicator);
}

void JournalSubButtonUI::Setup(const LocalizationModel& loc, JournalModel::SpecialPage page,
                               Callback<JournalModel::SpecialPage> onClicked) {
    PageButton = page;
    onClick = std::move(onClicked);
    // Setup may run again with another page or callback. The listener is added only the first
    // time, since a second one would make a single press call back twice.
    if (!listening) {
        button->ClickSignal.AddListener(this, &JournalSubButtonUI::OnClick);
        listening = true;
    }
    label->SetText(loc.GetText(std::string("table-of-contents-") + PageName(page)));
    newIndicator->SetActive(false);
}

void JournalSubButtonUI::SetNewIndicatorVisible(bool visible) {
    newIndicator->SetActive(visible);
}

void JournalSubButtonUI::OnClick() {
    if (onClick) onClick(PageButton);
}

void JournalButtonUIView::Describe(Fields& f) {
    GeneralButtonUIView::Describe(f);
    subMenu.Describe(f);
    f("buttonPrefab", buttonPrefab);
}

void JournalButtonUIView::Awake() {
    GeneralButtonUIView::Awake();
    subMenu.Awake();
    buttonPrefab->Object().SetActive(false);
}

void JournalButtonUIView::Initialize() {
    GeneralButtonUIView::Initialize();
    journalButtonUIRef->Set(this);
    // Until OpenJournal has run, the remembered badge state is false, so this leaves the badge
    // unlit as well as closing the panel.
    HideSubMenu();
}

void JournalButtonUIView::SetPageIndicatorsVisible(JournalModel::SpecialPage page, bool visible) {
    for (const Handle<JournalSubButtonUI>& each : buttons) {
        if (each && each->PageButton == page) each->SetNewIndicatorVisible(visible);
    }
}

void JournalButtonUIView::SetNewIndicatorPathVisible(bool visible) {
    SetPageIndicatorsVisible(JournalModel::SpecialPage::path, visible);
}

void JournalButtonUIView::SetNewIndicatorTOCVisible(bool visible) {
    SetPageIndicatorsVisible(JournalModel::SpecialPage::toc, visible);
}

void JournalButtonUIView::HideSubMenu() {
    subMenu.Hide();
    SetNewIndicatorVisible(prevNewIconState, false);
}

void JournalButtonUIView::OpenJournal() {
    // Read before the badge is put out: in the other order this would store false each time, and
    // HideSubMenu could not light the badge again.
    prevNewIconState = NewIndicatorVisible();
    SetNewIndicatorVisible(false, false);
    journalPageButtonClickedEvent->Dispatch(JournalModel::SpecialPage::toc);
}

}  // namespace wf
