#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/resources.h"

namespace wf {

/// A decoded sound, mono or stereo. Only a mono one can be heard from a place.
struct AudioClip {
    static constexpr std::string_view kExtensions[] = {".wav", ".ogg"};
    static std::shared_ptr<AudioClip> Load(const ResourceFile& file);

    int Channels = 1;
    int Rate = 0;
    /// The channels take turns.
    std::vector<int16_t> Samples;

    float Seconds() const { return static_cast<float>(Samples.size()) / static_cast<float>(Channels * Rate); }
};

}  // namespace wf
