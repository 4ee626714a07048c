#pragma once

namespace wf {

class ScriptPlayer;

/// Plays at random, repeatably for one seed. It starts the game again when it happens to quit it, and fails when the
/// input lock stays on.
void PlayMonkey(ScriptPlayer& player, int steps);

}  // namespace wf
