#include "engine/ui/text.h"
#include "framework/core/view.h"
#include "gamedata/build/build_parameters.h"

namespace wf {

/// Writes the version, after the branch in a debug build, into the `Text` on its object.
class BuildVersionUIView : public View {
    void Initialize() override {
        const std::string branch = BuildParameters::DebugBuild() ? BuildParameters::Branch() + " " : "";
        GetComponent<Text>()->SetText(branch + BuildVersion::Detailed());
    }
};

WF_COMPONENT(BuildVersionUIView);

}  // namespace wf
