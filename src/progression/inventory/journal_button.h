#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "framework/ui/general_button.h"
#include "gamedata/records/journal_model.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/inventory/sub_menu.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class CanvasGroup;
class JournalPageButtonClickedEvent;
class Text;
struct LocalizationModel;

/// The journal's button in the opened inventory.
class IJournalButtonUI : public virtual IGeneralButtonUI {
public:
    virtual bool SubMenuVisible() const = 0;
    /// Both change only the sub-menu's buttons for that page.
    virtual void SetNewIndicatorPathVisible(bool visible) = 0;
    virtual void SetNewIndicatorTOCVisible(bool visible) = 0;
    /// Also brings back the news badge, if it was lit when the journal was opened.
    virtual void HideSubMenu() = 0;
    /// Puts the news badge out and opens the journal at its contents.
    virtual void OpenJournal() = 0;

protected:
    ~IJournalButtonUI() = default;
};

/// A button of the journal button's sub-menu, which opens the journal at one of its own pages.
class JournalSubButtonUI : public Component {
public:
    void Describe(Fields& f) override;

    /// The label is the text of "table-of-contents-" and the page's name; the badge starts hidden.
    void Setup(const LocalizationModel& loc, JournalModel::SpecialPage page,
               Callback<JournalModel::SpecialPage> onClick);
    void SetNewIndicatorVisible(bool visible);

    JournalModel::SpecialPage PageButton = JournalModel::SpecialPage::toc;

private:
    void OnClick();

    Handle<AnimatedButton> button;
    Handle<Text> label;
    Handle<SceneObject> newIndicator;
    Callback<JournalModel::SpecialPage> onClick;
    bool listening = false;
};

class JournalButtonUIView : public GeneralButtonUIView<JournalButtonClickedEvent>, public IJournalButtonUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    bool SubMenuVisible() const override { return subMenu.Visible(); }
    void SetNewIndicatorPathVisible(bool visible) override;
    void SetNewIndicatorTOCVisible(bool visible) override;
    void HideSubMenu() override;
    void OpenJournal() override;

private:
    void Awake() override;
    void SetPageIndicatorsVisible(JournalModel::SpecialPage page, bool visible);

    Inject<JournalPageButtonClickedEvent> journalPageButtonClickedEvent{this, "journalPageButtonClickedEvent"};
    Inject<Ref<IJournalButtonUI>> journalButtonUIRef{this, "journalButtonUIRef"};
    Inject<Ref<LocalizationModel>> locRef{this, "locRef"};

    SubMenu subMenu;
    Handle<JournalSubButtonUI> buttonPrefab;
    std::vector<Handle<JournalSubButtonUI>> buttons;
    bool prevNewIconState = false;
};

}  // namespace wf
