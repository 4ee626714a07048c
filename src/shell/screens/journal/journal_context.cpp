/*
 * Wires the journal's signals to chains of commands. The menu's chains set a special page and then
 * dispatch JournalPageChangedEvent, which redraws the three page views through RefreshPages.
 * Answers go into the game state as they change, and are saved on request, on leaving, and when
 * the application pauses, quits or loses focus. The back key and the window's close input both end
 * in JournalWindowCloseJournalEvent, once no upper layer or keyboard has claimed them; this state
 * dispatches that event but does not leave by itself.
 */
#include "shell/screens/journal/journal_context.h"

#include "analytics/analytics_commands.h"
#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_commands.h"
#include "gamedata/session/application_signals.h"
#include "gamedata/signals/profile_signals.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"
#include "journal/book/journal_page_commands.h"
#include "journal/path/journal_path_commands.h"
#include "online/profile/profile_contexts.h"
#include "online/profile/profile_picture_commands.h"
#include "online/profile/profile_popups.h"
#include "online/profile/profile_signals.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/rewards/reward_commands.h"
#include "progression/rewards/stencil_reward_context.h"
#include "progression/titles/title_signals.h"
#include "progression/xp/xp_bar.h"
#include "shell/screens/pause/pause_commands.h"
#include "tutorial/tutorial_commands.h"
#include "world/camera/camera_commands.h"

// clang-format off
namespace wf {
namespace {

// Adds the redraw of all three pages to a chain and returns it, so that the caller can append
// further steps, as BindPages does with its wait.
ICommandBinder RefreshPages(ICommandBinder chain) {
    return chain
        .Do<UpdateJournalPageUICommand>(PageLabel::Front)
        .Do<UpdateJournalPageUICommand>(PageLabel::Active)
        .Do<UpdateJournalPageUICommand>(PageLabel::Back)
        .Do<ActivateNextUITutorialCommand>()
        .Do<UpdateTOCButtonVisibilityCommand>();
}

}  // namespace

void JournalContext::SetBindings() {
    Context::SetBindings();
    // The signals and refs are bound before the chains that listen to them or work on them.
    BindHolders();

    // The window has to exist before the collected pages are set in it. The page event comes last,
    // so that the first redraw finds the window in place.
    On<EnterContextSignal>()
        .Do<RecordAnalyticsCommand>("Screen:Journal:Opened")
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/JournalWindowUI", CanvasLayer::Window)
        .Do<SetCollectedPagesInJournalWindowCommand>()
        .Do<ResetHasNewItemCommand>(InventoryItem::Journal)
        .Dispatch<JournalPageChangedEvent>();

    // The level strip lies above every window: one still showing a gain would cover the journal's header.
    On<EnterContextSignal>()
        .Dispatch<HideXPBarEvent>();

    // A profile popup's buttons answer only here.
    On<LeaveContextSignal>()
        .Do<CloseKeyboardCommand>()
        .Do<DestroyUIViewRefCommand<IEditProfilePicturePopupUI>>(UIDestroyMode::Instant)
        .Do<DestroyUIViewRefCommand<IEditPlayerTitlePopupUI>>(UIDestroyMode::Instant)
        .Do<DestroyUIViewRefCommand<IJournalWindowUI>>(UIDestroyMode::Popout)
        .Do<SaveGameStateCommand>()
        .Do<TurnOnCameraCommand>();

    // The camera goes off once the window has popped in, not on entry, so the world is still drawn
    // while the journal opens. The leave chain turns it on again.
    On<JournalWindowPoppedInEvent>()
        .Do<TurnOffCameraCommand>();

    // The nickname form is added over the journal, which stays as it is beneath.
    On<ChangeNicknameClickedEvent>()
        .AddContext<NicknameContext>();

    // Listens to the child's own signal, so the path page is redrawn when the update has finished
    // and not when the form opens.
    OnChild<NicknameContext, UpdateNicknameProcessFinishedEvent>()
        .Do<UpdateMyPathPageCommand>();

    RefreshPages(On<JournalPageChangedEvent>());

    On<GameStateCurrentPlayerTitleChangedEvent>()
        .Do<UpdateMyPathPageCommand>();

    BindProfile();

    BindPages();
    BindMenu();
    BindClosing();
    BindKeepingWords();
}

void JournalContext::BindHolders() {
    Bind<TOCPageTitleTappedEvent>();
    Bind<TOCHelpTappedEvent>();
    Bind<TOCPathTappedEvent>();
    Bind<TOCFoundPagesTappedEvent>();
    Bind<JournalWindowCloseJournalEvent>();
    Bind<JournalWindowCloseInputEvent>();
    Bind<PagePushedFullyLeftEvent>();
    Bind<PagePushedFullyRightEvent>();
    Bind<JournalPageChangedEvent>();
    Bind<JournalWindowPoppedInEvent>();
    Bind<ClaimStencilClickedEvent>();
    Bind<JournalPageAnswerTextDeselectedEvent>();
    Bind<JournalWantsSaveEvent>();
    Bind<Ref<IJournalWindowUI>>();
    Bind<Ref<IJournalHeaderUI>>();
    Bind<Ref<IJournalPageUIView>>();
    // Each label gives a page view a holder of its own beside the unlabelled one. RefreshPages
    // uses the same three labels, so a label added here needs a step there as well.
    BindLabeled<Ref<IJournalPageUIView>>(PageLabel::Back);
    BindLabeled<Ref<IJournalPageUIView>>(PageLabel::Active);
    BindLabeled<Ref<IJournalPageUIView>>(PageLabel::Front);
    Bind<Ref<IEditProfilePicturePopupUI>>();
    Bind<Ref<IEditPlayerTitlePopupUI>>();
}

// The root wears a chosen title wherever it is chosen; the picture is chosen only here.
void JournalContext::BindProfile() {
    On<GameStateCurrentProfilePictureChangedEvent>()
        .Do<UpdateMyPathPageCommand>();

    On<ChangeProfilePictureClickedEvent>()
        .Do<UpdateProfilePictureCommand>();

    // A popup that is still open is destroyed first, so asking twice does not stack two of them.
    On<ShowProfilePicturePopupEvent>()
        .Do<DestroyUIViewRefCommand<IEditProfilePicturePopupUI>>(UIDestroyMode::Instant)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/EditProfilePicturePopupUI", CanvasLayer::Overlay);

    On<ShowPlayerTitlePopupEvent>()
        .Do<DestroyUIViewRefCommand<IEditPlayerTitlePopupUI>>(UIDestroyMode::Instant)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/EditPlayerTitlePopupUI", CanvasLayer::Overlay);

    // One signal serves both popups, so both are told to close.
    On<ClosePopupClickedEvent>()
        .Do<DestroyUIViewRefCommand<IEditProfilePicturePopupUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IEditPlayerTitlePopupUI>>(UIDestroyMode::Popout);
}

void JournalContext::BindPages() {
    // The game state takes each change at once, while analytics wait for the text to be
    // deselected, so that typing a sentence does not send a report for each letter.
    On<JournalPageAnswerChangedEvent>()
        .Do<SetGameStatePageAnswerCommand>();

    On<JournalPageAnswerTextDeselectedEvent>()
        .Do<SendAnalyticsForJournalUpdateCommand>();

    On<TOCPageTitleTappedEvent>()
        .Do<SetCurrentJournalPageCommand>();

    // The wait runs on the shared runner: the command finds the views gone, or the titles emptied, and does nothing.
    RefreshPages(On<MyProgressPathPageEvent>()
        .Do<RecordAnalyticsCommand>("Screen:Journal:PathPage:Opened")
        .Do<SetJournalSpecialPage>(JournalModel::SpecialPage::path))
        .Do<WaitForSecondsCommand>(0.5f)
        .Do<OpenToCMyProgressCommand>();

    // The reward status is set before the change of state, so that StencilRewardContext finds it
    // filled in when it is entered.
    On<ClaimStencilClickedEvent>()
        .Do<SetLevelRewardStatusToCurrentPageCommand>()
        .GotoState<StencilRewardContext>();
}

void JournalContext::BindMenu() {
    // The special page is set before the event, because the redraw shows whatever page is current
    // by then. The toggle flips the menu, so these chains count on being started while it is open.
    On<TOCBlankPageTappedEvent>()
        .Do<RecordAnalyticsCommand>("Screen:Journal:BlankPage:Opened")
        .Do<SetJournalSpecialPage>(JournalModel::SpecialPage::blank)
        .Do<ToggleJournalTOCMenuCommand>()
        .Dispatch<JournalPageChangedEvent>();

    On<TOCWisdomTappedEvent>()
        .Do<RecordAnalyticsCommand>("Screen:Journal:WisdomPage:Opened")
        .Do<SetJournalSpecialPage>(JournalModel::SpecialPage::wisdoms)
        .Do<ToggleJournalTOCMenuCommand>()
        .Dispatch<JournalPageChangedEvent>();

    On<TOCHelpTappedEvent>()
        .Do<RecordAnalyticsCommand>("Screen:Journal:HelpPage:Opened")
        .Do<SetJournalSpecialPage>(JournalModel::SpecialPage::help)
        .Do<ToggleJournalTOCMenuCommand>()
        .Dispatch<JournalPageChangedEvent>();

    // Leads to the same page as MyProgressPathPageEvent, but toggles the menu and does not go on
    // to OpenToCMyProgressCommand.
    On<TOCPathTappedEvent>()
        .Do<RecordAnalyticsCommand>("Screen:Journal:PathPage:Opened")
        .Do<SetJournalSpecialPage>(JournalModel::SpecialPage::path)
        .Do<ToggleJournalTOCMenuCommand>()
        .Dispatch<JournalPageChangedEvent>();

    // Goes back to the list of found pages; unlike the four chains above, it records no analytics.
    On<TOCFoundPagesTappedEvent>()
        .Do<SetJournalSpecialPage>(JournalModel::SpecialPage::toc)
        .Do<ToggleJournalTOCMenuCommand>()
        .Dispatch<JournalPageChangedEvent>();

    On<JournalWindowMenuInputEvent>()
        .Do<ToggleJournalTOCMenuCommand>();
}

void JournalContext::BindClosing() {
    // One layer at a time: a state above the journal takes the key, then the open menu, then the journal.
    On<ApplicationBackEvent>()
        .Do<AbortIfContextHasChildrenCommand>()
        .Do<AbortAfterClosingProfilePopupsCommand>()
        .Do<AbortAfterClosingPathPopupCommand>()
        .Do<AbortAfterClosingJournalMenuCommand>()
        .Dispatch<JournalWindowCloseJournalEvent>();

    // This chain and the next take opposite conditions, so with the custom keyboard open the input
    // just puts it away, and another input is needed to close the journal. Were the keyboard
    // closed before this check, a single input would do both.
    On<JournalWindowCloseInputEvent>()
        .Do<AbortIfCustomKeyboardIsOpenCommand>()
        .Dispatch<JournalWindowCloseJournalEvent>();

    On<JournalWindowCloseInputEvent>()
        .Do<AbortIfCustomKeyboardIsNotOpenCommand>()
        .Do<CloseKeyboardCommand>();
}

void JournalContext::BindKeepingWords() {
    // The answers are in the game state with every keystroke; these put them on the disk before the game may end.
    On<JournalWantsSaveEvent>()
        .Do<SaveGameStateInBackgroundCommand>();

    // The keyboard is closed before the save, because text handed over later would not be in it.
    // The save is not the background one used above, as the process may end before background work
    // is done.
    On<ApplicationPauseEvent>()
        .Do<CloseKeyboardCommand>()
        .Do<SaveGameStateCommand>();

    On<ApplicationQuitEvent>()
        .Do<CloseKeyboardCommand>()
        .Do<SaveGameStateCommand>();

    // Putting the keyboard away hands over what an input method holds half composed.
    On<ApplicationFocusEvent>()
        .Do<AbortIfApplicationFocusCommand>()
        .Do<CloseKeyboardCommand>()
        .Do<SaveGameStateCommand>();
}

}  // namespace wf
// clang-format on
