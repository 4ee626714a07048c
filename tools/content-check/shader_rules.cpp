#include "content-check/rules.h"
#include "engine/core/resources.h"
#include "engine/host/window.h"
#include "engine/render/shader.h"

namespace wf {
namespace {

/// The game compiles a shader only when it first draws with it, which may be late in the story.
void ShadersCompile() {
    constexpr int kSide = 16;
    const Window context(WindowMode::Offscreen, kSide, kSide);
    for (const std::string& path : Resources::List<Shader>("")) {
        if (path == "Shaders/Common") continue;
        const auto shader = Resources::Load<Shader>(path);
        for (const bool everything : {false, true}) shader->Program({everything, everything, everything});
    }
}
WF_CONTENT_RULE(ShadersCompile);

}  // namespace
}  // namespace wf
