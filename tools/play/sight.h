#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace wf {

struct Expectation {
    enum class Type { State, Text, NoText, Object, NoObject };

    Type Kind = Type::State;
    std::string Subject;
};

/// Something that a script wants to tap.
struct Target {
    bool Exists = false;
    /// Where a touch reaches it, in pixels.
    std::optional<Vec2> Point{};
    /// False for a text that is merely shown.
    bool IsControl = true;
};

struct Touchable {
    std::string Name;
    std::string Text;
    Vec2 Point;
};

/// What a script can tell about the running game. Nothing here changes it.
namespace Sight {

/// A state is a context's class name, with or without "Context". A text may be part of a longer one, and any run of
/// white space equals any other. An object is an active one of that name, which may be preceded by ancestors:
/// "Card/Close".
bool Meets(const Expectation& expectation);

Target FindObject(const std::string& name);
/// A text that is equal goes before one that only contains it, and one on a control before one that is not.
Target FindText(const std::string& text);

/// The controls, and then the objects in the world, that a touch would reach.
std::vector<Touchable> Touchables();

bool IsInputLocked();

/// The class names of the contexts in the tree, from the roots down.
std::vector<std::string> States();

/// The states, texts and touchable things, one on each line.
std::string Describe();

}  // namespace Sight
}  // namespace wf
