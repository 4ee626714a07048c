#pragma once

#include <memory>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"

namespace wf {

struct GameStateModel;
struct GameStateMetaModel;

/// A user's save and its summary. `temp` selects the copy that the cloud sync downloads. Everything is synchronous; a
/// failure is logged and leaves the old files whole. A user name that is unsafe in a path has no files and gets none.
class IGameStateService {
public:
    virtual ~IGameStateService() = default;

    /// Relative to the data folder; empty for an unsafe name.
    virtual Path GetGameSaveFile(std::string_view username, bool temp) const = 0;
    virtual Path GetMetaFile(std::string_view username, bool temp) const = 0;
    virtual Path GetSaveLocation(bool temp) const = 0;
    virtual bool LocalSaveExists(std::string_view username) const = 0;
    virtual bool LocalMetaExists(std::string_view username) const = 0;

    /// Makes the downloaded copy the user's save, stamped with `time`. False, with the save untouched and the copy
    /// kept, when there is no readable copy or it cannot be written.
    virtual bool MakeTempSaveLocal(std::string_view username, DateTime time) = 0;
    /// Calls back before it returns: with a new game when there is no file, with null and false for an unreadable one.
    /// A file that is there but cannot be opened is also null and false; `SaveOpenError` then tells why.
    virtual void Load(std::string_view username, const Callback<std::shared_ptr<GameStateModel>, bool>& onLoaded,
                      bool temp = false) = 0;
    /// A summary that is missing or unreadable reads as `OldMeta`.
    virtual GameStateMetaModel LoadMeta(std::string_view username, bool temp = false) = 0;
    /// Writes the save and then its summary, and tells `StorageHealth` how the save went. False when the save was not
    /// written; a summary that cannot be written is removed rather than left telling of an older save. Both always go
    /// to the regular files, whatever `temp` says. Refused while the user's save cannot be opened.
    virtual bool Save(const GameStateModel& gameSave, std::string_view username, bool temp = false) = 0;
    virtual bool SaveMeta(const GameStateModel& gameSave, std::string_view username, bool temp = false) = 0;
    /// As `Save`, but only the bytes are made in the call: the files are written on a thread of their own, so that the
    /// frame does not wait for the disk. False when the save is refused at once. One such write is under way at a time,
    /// and every other call here that reads, writes or deletes the user's files first waits for it, so that an older
    /// write never lands after a newer one.
    virtual bool SaveInBackground(const GameStateModel& gameSave, std::string_view username) = 0;
    /// Waits for a write in the background, and notes and logs how it went as `Save` does. Without `wait`, only a write
    /// that has landed is looked at.
    virtual void FinishBackgroundSave(bool wait = true) = 0;

    virtual void CreateDirectoriesIfNeeded() = 0;
    /// Deletes the user's pictures, dictionaries, save and summary.
    virtual void DeleteSave(std::string_view username, bool temp = false) = 0;
    virtual void DeleteMeta(std::string_view username, bool temp = false) = 0;
    virtual bool IsNewGame(const GameStateModel& save) const = 0;

    /// Why the user's save, which is there, could not be opened at the last `Load`; empty when it could be, or was not
    /// there. While it is set, nothing replaces the file.
    virtual std::error_code SaveOpenError(std::string_view username) const = 0;

    /// Renames a save that `Load` could not read to a name that nothing ever writes to or deletes. If even that fails,
    /// `Save` refuses to replace the file.
    virtual void SetUnreadableSaveAside(std::string_view username) = 0;
};

}  // namespace wf
