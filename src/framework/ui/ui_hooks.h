#pragma once

#include <functional>
#include <string>

namespace wf {

class SceneObject;

/// What the kit needs of the game above it. Reached as `Global<UIHooks>()`; a hook that nobody has set does no harm.
struct UIHooks {
    std::function<void()> PlayButtonSound = [] {};
    /// Gives the texts of a new view the font that the language needs.
    std::function<void(SceneObject& view)> ReplaceFonts = [](SceneObject&) {};
    std::function<std::string(const std::string& key, bool convertIfHinglish)> GetText = [](const std::string& key,
                                                                                            bool) { return key; };
};

}  // namespace wf
