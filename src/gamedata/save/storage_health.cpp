/*
 * Keeps the latest outcome of storing the save and the walls in one global, and sorts error codes
 * into a few kinds of trouble. Note replaces a part's state, while TakeNews and TakeUnreadableWall
 * hand out what they hold once. Nothing here locks, so the calls belong on one thread.
 */
#include "gamedata/save/storage_health.h"

#include <cerrno>
#include <utility>

#include "engine/core/global.h"

namespace wf {
namespace {

struct Health {
    StorageTrouble Save = StorageTrouble::None;
    StorageTrouble Walls = StorageTrouble::None;
    StorageTrouble Told = StorageTrouble::None;
    Path UnreadableWall;
};

Health& State() {
    return Global<Health>();
}

}  // namespace

StorageTrouble TroubleOf(std::error_code error) {
    if (!error) return StorageTrouble::None;
    // The cases below are errno values, which the codes of other categories need not follow.
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return StorageTrouble::Failed;
    }
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return StorageTrouble::NoSpace;
        // Each of these is mended by letting the game write where it writes.
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ENOTDIR:
        case EEXIST:
        case ETXTBSY: return StorageTrouble::NotWritable;
        default: return StorageTrouble::Failed;
    }
}

namespace StorageHealth {

void Note(Part part, std::error_code error) {
    (part == Part::Save ? State().Save : State().Walls) = TroubleOf(error);
}

bool SaveFailed() {
    return State().Save != StorageTrouble::None;
}

StorageTrouble Trouble() {
    return State().Save != StorageTrouble::None ? State().Save : State().Walls;
}

StorageTrouble TakeNews() {
    const StorageTrouble trouble = Trouble();
    if (trouble == State().Told) return StorageTrouble::None;
    // A recovery seen here is remembered too, though it returns none, so the same trouble coming
    // back later is news again.
    State().Told = trouble;
    return trouble;
}

void NoteUnreadableWall(const Path& keptAs) {
    if (State().UnreadableWall.empty()) State().UnreadableWall = keptAs;
}

Path TakeUnreadableWall() {
    return std::exchange(State().UnreadableWall, {});
}

}  // namespace StorageHealth

}  // namespace wf
