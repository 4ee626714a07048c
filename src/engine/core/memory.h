#pragma once

namespace wf::Memory {

/// Returns to the system the pages that the allocator holds free, as after leaving a block: it otherwise keeps them
/// for later, and a freed block's pictures and meshes would go on counting against the game.
void GiveBackFreed();

}  // namespace wf::Memory
