/*
 * Checks what painting needs from the colour, brush, font and shape libraries: colours that can be
 * told from bare wall, something to begin a new game with, and shape names that a save can tell
 * apart. Each rule reads its library or folder afresh and logs what it finds, so the rules share
 * no state and can run in any order.
 */
#include <set>

#include "content-check/rules.h"
#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/palette/palette_libraries.h"
#include "graffiti/shapes/graffiti_fonts.h"

namespace wf {
namespace {

void ColorsCanBePainted() {
    const auto library = GraffitiColorLibrary::Get();
    for (const ColorData& entry : library->Colors) {
        if (Pixel::From(entry.Color) == kBlackPixel)
            Log::Error("The colour library has black, which stands for no paint.");
    }
    // The colour comes from a default state, so this follows whatever a new game starts with. It
    // is looked up together with its pack.
    const Color first = GameStateModel().SelectedColor;
    if (!library->IsBasePackColor({first, library->PackOf(first)}))
        Log::Error("No base pack has {}, the colour of a new game.", first.ToHex());
}

void ThereIsABrushAndAFontToStartWith() {
    const auto brushes = GraffitiBrushLibrary::Get();
    // The emptiness test comes first, as it guards the access to the first brush. A spray
    // frequency of 0 marks a continuous brush.
    if (brushes->Brushes.empty() || brushes->Brushes[0].SprayFrequency != 0)
        Log::Error("The brush library does not begin with a continuous brush.");
    if (GraffitiFontLibrary::Get()->Fonts.empty()) Log::Error("The font library is empty.");
}

/// A save knows a shape by its name alone.
void ShapeNamesAreUnique() {
    for (const std::string_view folder : {"StencilShapes", "Stickers"}) {
        // A new set for each folder, so a stencil and a sticker may share a name.
        std::set<std::string> names;
        for (const std::string& path : Resources::List<Sprite>(folder)) {
            // Only the part from the last slash on is compared: "Stickers/a/cat" and
            // "Stickers/b/cat" both give "/cat", and the one listed second is reported.
            if (!names.insert(path.substr(path.rfind('/'))).second) Log::Error("{}: its name is taken.", path);
        }
    }
}

}  // namespace

WF_CONTENT_RULE(ColorsCanBePainted);
WF_CONTENT_RULE(ThereIsABrushAndAFontToStartWith);
WF_CONTENT_RULE(ShapeNamesAreUnique);

}  // namespace wf
