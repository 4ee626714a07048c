#pragma once

#include <string>

#include "framework/core/signal.h"

namespace wf {

/// The current page changed: the three page views follow it.
class JournalPageChangedEvent : public Signal<> {};
/// The window's background covers the screen.
class JournalWindowPoppedInEvent : public Signal<> {};
class JournalWindowCloseInputEvent : public Signal<> {};
class JournalWindowMenuInputEvent : public Signal<> {};
/// The journal is to close; the root returns to exploring.
class JournalWindowCloseJournalEvent : public Signal<> {};

/// With the key of the tapped entry's page. A key travels rather than the page, which a load replaces.
class TOCPageTitleTappedEvent : public Signal<std::string> {};
class TOCFoundPagesTappedEvent : public Signal<> {};
class TOCPathTappedEvent : public Signal<> {};
class TOCWisdomTappedEvent : public Signal<> {};
class TOCHelpTappedEvent : public Signal<> {};
class TOCBlankPageTappedEvent : public Signal<> {};

/// The active page's answer as it now reads, on every change.
class JournalPageAnswerChangedEvent : public Signal<std::string> {};
class JournalPageAnswerTextDeselectedEvent : public Signal<> {};
class ClaimStencilClickedEvent : public Signal<> {};
/// With the key of the page whose polaroid was tapped.
class TeleportToPageWallEvent : public Signal<std::string> {};
/// Shows the path page with the category of the first new title.
class MyProgressPathPageEvent : public Signal<> {};
class ShowProfilePicturePopupEvent : public Signal<> {};
class ShowPlayerTitlePopupEvent : public Signal<> {};

/// The autosave's beat while the journal is open.
class JournalWantsSaveEvent : public Signal<> {};

// A page pushed all the way by the window's flip.
class PagePushedFullyLeftEvent : public Signal<> {};
class PagePushedFullyRightEvent : public Signal<> {};

}  // namespace wf
