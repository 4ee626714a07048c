#pragma once

#include <string>

#include "engine/core/fields.h"

namespace wf {

/// A setting that names a dialog. Content writes just the key; the type lets the content check find every such name.
struct DialogKeyReference {
    std::string DialogKey;
};

template <>
struct Codec<DialogKeyReference> {
    static bool Parse(std::string_view text, DialogKeyReference& value) {
        value.DialogKey = text;
        return true;
    }
    static std::string Format(const DialogKeyReference& value) { return value.DialogKey; }
};

}  // namespace wf
