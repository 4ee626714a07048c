#include <algorithm>
#include <string>
#include <vector>

#include "content-check/rules.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/template.h"

// The scenes that ship: the boot scene, a logic scene for each block in each of its phases, and a visual scene for each
// phase, and the stage of the exercises.
namespace wf {
namespace {

constexpr std::string_view kShippedScenes[] = {
    "Scenes/Boot",
    "Scenes/Logic Central Normal",
    "Scenes/Logic Central Disruption",
    "Scenes/Logic Central Disillusionment",
    "Scenes/Logic Central Discovery",
    "Scenes/Logic Downtown Disruption",
    "Scenes/Logic Downtown Disillusionment",
    "Scenes/Logic Downtown Discovery",
    "Scenes/Logic Park Disruption",
    "Scenes/Logic Park Disillusionment",
    "Scenes/Logic Park Discovery",
    "Scenes/Logic Commercial Disruption",
    "Scenes/Logic Commercial Disillusionment",
    "Scenes/Logic Commercial Discovery",
    "Scenes/Logic Hall Hall",
    "Scenes/Logic Cinematic Disruption",
    "Scenes/Logic Cinematic Disillusionment",
    "Scenes/Logic Cinematic Discovery",
    "Scenes/Visual Normal",
    "Scenes/Visual Disruption",
    "Scenes/Visual Disillusionment",
    "Scenes/Visual Discovery",
    "Scenes/Visual Hall",
    "Scenes/Visual Exercise",
};

void ScenesAreThoseThatShip() {
    const std::vector<std::string> found = Resources::List<Template>("Scenes");
    for (const std::string_view scene : kShippedScenes) {
        if (std::ranges::find(found, scene) == found.end()) Log::Error("{}: the scene is missing", scene);
    }
    for (const std::string& scene : found) {
        if (std::ranges::find(kShippedScenes, scene) == std::end(kShippedScenes)) {
            Log::Error("{}: the game loads no scene of that name", scene);
        }
    }
}
WF_CONTENT_RULE(ScenesAreThoseThatShip);

}  // namespace
}  // namespace wf
