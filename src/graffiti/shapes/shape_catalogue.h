#pragma once

#include <string>
#include <vector>

namespace wf {

struct GameStateModel;

/// One button of the shape drawer.
struct CatalogueShape {
    /// The resource path of its picture.
    std::string Path;
    bool IsLocked = false;
    bool IsNew = false;
};

// Each lists the free shapes, then the player's own in the order of their unlocking, then the locked ones.

/// First drops from the game state the unlocked stencils that are listed twice or have no picture.
std::vector<CatalogueShape> ListStencils(GameStateModel& gameState);
/// An unlocked sticker without a picture is left out with a warning.
std::vector<CatalogueShape> ListStickers(const GameStateModel& gameState);

}  // namespace wf
