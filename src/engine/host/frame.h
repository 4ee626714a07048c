#pragma once

namespace wf {

enum class Drawing { Skipped, Drawn };

/// Runs one frame, `realSeconds` after the last. A frame that is not drawn does everything else.
void StepFrame(double realSeconds, Drawing drawing);

/// The one reset: destroys every scene and all process-wide state. The engine can then be used afresh.
void ShutDownEngine();

}  // namespace wf
