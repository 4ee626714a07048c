#pragma once

#include <vector>

#include "engine/core/resources.h"
#include "engine/text/font.h"

namespace wf {

class SceneObject;

/// The resource "Fonts/FontLibrary". Its first font shows Hinglish.
struct FontLibrary {
    std::vector<Asset<Font>> Fonts;

    void Describe(Fields& f) { f("fonts", Fonts); }
};

namespace LocalizationTextComponentHelper {

/// In Hinglish, gives that language's font to every text at or below `object` that is not marked `StaticFont`.
void ReplaceFontOnAllChildTextComponents(SceneObject& object);

}  // namespace LocalizationTextComponentHelper

}  // namespace wf
