#pragma once

#include <string>
#include <system_error>

#include "engine/core/enum.h"
#include "engine/core/files.h"

namespace wf {

/// Why the player's progress could not be stored, as the player is told it.
WF_ENUM(StorageTrouble, None, NoSpace, NotWritable, Failed);

/// `None` for no error; running out of room is told apart from a folder or file that refuses the write.
StorageTrouble TroubleOf(std::error_code error);

/// What the last writes of the player's progress met, for the whole process: walls are stored by components, outside
/// any context. Main thread only.
namespace StorageHealth {

enum class Part { Save, Walls };

/// The outcome of the last write of that part; an empty error is a success.
void Note(Part part, std::error_code error);
/// The last write of the save failed, so the save on disk is older than the game.
bool SaveFailed();
/// The save's trouble if it has one, else that of the walls.
StorageTrouble Trouble();
/// The trouble when the player has not been told of it yet: a new one, or another cause than the one told last.
/// `None` otherwise. Once the writes succeed again, the next trouble is news again.
StorageTrouble TakeNews();

/// A stored wall's picture could not be read, and was kept under `keptAs` or, if even that failed, where it was.
void NoteUnreadableWall(const Path& keptAs);
/// Where the first unreadable wall since the last call is kept; empty when there was none.
Path TakeUnreadableWall();

}  // namespace StorageHealth

}  // namespace wf
