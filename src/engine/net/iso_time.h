#pragma once

#include "engine/core/clock.h"
#include "engine/core/fields.h"

namespace wf {

/// A moment as other machines spell it. It is written like "2024-05-17T09:30:00Z", with a fraction only when it has
/// one; reading also takes an offset such as "+02:00". A text without a zone mark is refused.
struct IsoTime {
    DateTime Utc;

    bool operator==(const IsoTime&) const = default;
};

template <>
struct Codec<IsoTime> {
    static bool Parse(std::string_view text, IsoTime& value);
    static std::string Format(const IsoTime& value);
};

}  // namespace wf
