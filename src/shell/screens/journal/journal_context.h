#pragma once

#include "framework/core/context.h"

namespace wf {

/// The journal as a book: the contents and their menu, the pages and their answers, the special pages. It keeps the
/// three page views in step with the journal's current page, stores the answers as they are typed, and saves when
/// left. Back closes the open menu, then the journal.
class JournalContext : public Context {
    void SetBindings() override;
    void BindHolders();
    void BindMenu();
    void BindProfile();
    void BindPages();
    void BindClosing();
    void BindKeepingWords();
};

}  // namespace wf
