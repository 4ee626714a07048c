/*
 * Builds the ordered lists of shapes for the drawer by comparing the picture resources with the
 * player's unlock records. Records hold bare names while resources are listed by path, so matching
 * goes through the last part of the path. Stencil records are tidied in the game state before
 * listing, whereas sticker records are only read.
 */
#include "graffiti/shapes/shape_catalogue.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/find.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

using Paths = std::vector<std::string>;
using UnlockList = std::vector<UnlockableStencilModel>;

// "Stickers/LockedStickers/Sticker002" gives "Sticker002". Without a slash, `rfind` returns
// `npos`, which plus 1 wraps to 0 and keeps the whole path. The result points into `path`, so the
// string must outlive it.
std::string_view NameOf(const std::string& path) {
    return std::string_view(path).substr(path.rfind('/') + 1);
}

std::vector<CatalogueShape> ListShapes(std::string_view kind, const Paths& free, const Paths& lockable,
                                       const UnlockList& unlocked) {
    std::vector<CatalogueShape> shapes;
    for (const std::string& path : free) shapes.push_back({.Path = path});
    for (const UnlockableStencilModel& entry : unlocked) {
        if (const std::string* path = FindBy(lockable, NameOf, entry.StencilName)) {
            shapes.push_back({.Path = *path, .IsNew = !entry.IsSeen});
        } else {
            Log::Warning("Could not find sprite for unlocked {} {}", kind, entry.StencilName);
        }
    }
    for (const std::string& path : lockable) {
        // Shapes with a record were already added by the loop above, so only the rest count as
        // locked.
        if (!FindBy(unlocked, &UnlockableStencilModel::StencilName, NameOf(path)))
            shapes.push_back({.Path = path, .IsLocked = true});
    }
    return shapes;
}

}  // namespace

std::vector<CatalogueShape> ListStencils(GameStateModel& gameState) {
    const Paths lockable = Resources::List<Sprite>("StencilShapes/LockedShapes");
    std::set<std::string> kept;
    std::erase_if(gameState.UnlockedStencils, [&](const UnlockableStencilModel& entry) {
        // `insert` reports false for a name already kept, so records A, B, A become A, B. The set
        // is captured by reference, so copies of the predicate share it.
        return !FindBy(lockable, NameOf, entry.StencilName) || !kept.insert(entry.StencilName).second;
    });
    return ListShapes("stencil", Resources::List<Sprite>("StencilShapes/FreeShapes"), lockable,
                      gameState.UnlockedStencils);
}

std::vector<CatalogueShape> ListStickers(const GameStateModel& gameState) {
    Paths lockable = Resources::List<Sprite>("Stickers/LockedStickers");
    // Reward stickers join the lockable ones, so both folders are matched against the records in
    // the same way.
    std::ranges::move(Resources::List<Sprite>("Stickers/MissionRewardStickers"), std::back_inserter(lockable));
    return ListShapes("sticker", Resources::List<Sprite>("Stickers/FreeStickers"), lockable,
                      gameState.UnlockedStickers);
}

}  // namespace wf
