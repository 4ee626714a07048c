/*
 * Builds the damaged-save popup from OkPopupView alone, adding just its interface and OK signal.
 */
#include "shell/root/unreadable_save_popup.h"

#include "framework/ui/ok_popup_view.h"

namespace wf {
namespace {

class UnreadableSavePopupUIView : public OkPopupView<IUnreadableSavePopupUI, UnreadableSaveOkClickedEvent> {};

}  // namespace

WF_COMPONENT(UnreadableSavePopupUIView);

}  // namespace wf
