/*
 * Watches the storage and explains its troubles in popups. Once a frame the watcher lets a
 * finished background save report, then takes the news out of StorageHealth and dispatches a
 * signal for storage trouble and another for an unreadable wall. The storage and unopenable-save
 * popups ask for the state again as they initialize and pick a localized message with the folder
 * or file in it. Watcher and storage popup share the news in StorageHealth, so whichever takes it
 * first keeps the other from telling it.
 */
#include "shell/root/storage_popups.h"

#include <cerrno>

#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "framework/ui/ok_popup_view.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/save/storage_health.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/login_model.h"

namespace wf {
namespace {

/// A path may break after each separator rather than anywhere in a name.
std::string Breakable(const Path& path) {
    // U+200B is a zero-width space: it shows nothing but lets a line wrap. "a/b" becomes "a/", the
    // space, then "b", so the result is for display and no longer names the file.
    std::string text;
    for (const char each : path.string()) {
        text += each;
        if (each == '/') text += "\u200b";
    }
    return text;
}

/// A popup whose message is made when it opens.
template <class Interface, class OkEvent>
class MessagePopupView : public OkPopupView<Interface, OkEvent> {
public:
    void Describe(Fields& f) override {
        OkPopupView<Interface, OkEvent>::Describe(f);
        f("message", message);
    }

    void Initialize() override {
        OkPopupView<Interface, OkEvent>::Initialize();
        // Message() runs here and not in a constructor, where a virtual call would not reach the
        // derived class.
        message->SetText(Message());
    }

protected:
    virtual std::string Message() = 0;

    std::string TextOf(std::string_view key, std::string_view value) const {
        return FillPlaceholders(localizationModelRef->Get()->GetText(key), {value});
    }

private:
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    Handle<Text> message;
};

class StorageTroublePopupUIView : public MessagePopupView<IStorageTroublePopupUI, StorageTroubleOkClickedEvent> {
    std::string Message() override {
        // Copied before the news is taken, so the choice below does not hang on what taking it
        // changes.
        const StorageTrouble trouble = StorageHealth::Trouble();
        // What this popup tells needs no telling again.
        StorageHealth::TakeNews();
        const std::string folder = Breakable(Files::DataFolder());
        // Any other value, None included, gets the general wording, so the popup has a text even
        // if the trouble has passed by the time it opens.
        switch (trouble) {
            case StorageTrouble::NoSpace: return TextOf("storage-trouble-no-space-message", folder);
            case StorageTrouble::NotWritable: return TextOf("storage-trouble-not-writable-message", folder);
            default: return TextOf("storage-trouble-failed-message", folder);
        }
    }
};

class UnreadableWallPopupUIView : public OkPopupView<IUnreadableWallPopupUI, UnreadableWallOkClickedEvent> {};

class UnopenableSavePopupUIView : public MessagePopupView<IUnopenableSavePopupUI, UnopenableSaveQuitClickedEvent> {
    std::string Message() override {
        const std::string& username = loginModelRef->Get()->Username;
        const std::error_code error = gameStateService->SaveOpenError(username);
        const std::string file = Breakable(UserFiles::Absolute(gameStateService->GetGameSaveFile(username, false)));
        // Comparing with std::errc goes by meaning, not by raw number. On POSIX, EACCES matches
        // the first and EPERM the second; anything else falls to the general message.
        const bool isForbidden = error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
        return TextOf(isForbidden ? "save-unopenable-forbidden-message" : "save-unopenable-other-message", file);
    }

    Inject<IGameStateService> gameStateService{this, "gameStateService"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
};

}  // namespace

WF_COMPONENT(StorageTroublePopupUIView);
WF_COMPONENT(UnreadableWallPopupUIView);
WF_COMPONENT(UnopenableSavePopupUIView);

void StorageWatchView::Update() {
    // A save written in the background is heard of as soon as it has landed.
    gameStateService->FinishBackgroundSave(false);
    // Comes after the background save has been looked at, so trouble it reports can be signalled
    // in the same frame.
    if (StorageHealth::TakeNews() != StorageTrouble::None) storageTroubleEvent->Dispatch();
    // Independent of the check above: both signals may go out in one frame, storage trouble first.
    if (!StorageHealth::TakeUnreadableWall().empty()) unreadableWallEvent->Dispatch();
}

}  // namespace wf
