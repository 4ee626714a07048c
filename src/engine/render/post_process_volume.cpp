/*
 * Keeps one program-wide list of enabled volumes in the order they were enabled, and searches it
 * from the back for the volume that counts.
 */
#include "engine/render/post_process_volume.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/render/material.h"

namespace wf {
namespace {

struct EnabledVolumes {
    std::vector<Handle<PostProcessVolume>> Volumes;
};

}  // namespace

WF_COMPONENT(PostProcessVolume);

Ptr<PostProcessVolume> PostProcessVolume::Active() {
    const std::vector<Handle<PostProcessVolume>>& volumes = Global<EnabledVolumes>().Volumes;
    for (auto each = volumes.rbegin(); each != volumes.rend(); ++each) {
        if (*each && (*each)->Profile()) return each->Get();
    }
    return nullptr;
}

void PostProcessVolume::Describe(Fields& f) {
    f("profile", profile);
}

void PostProcessVolume::OnEnable() {
    std::vector<Handle<PostProcessVolume>>& volumes = Global<EnabledVolumes>().Volumes;
    // Dropping this volume's earlier entry before appending keeps it in the list once and moves it
    // to the end. Handles that have become null go in the same sweep.
    std::erase_if(volumes, [this](const Handle<PostProcessVolume>& each) { return !each || each.Get() == this; });
    volumes.emplace_back(this);
}

void PostProcessVolume::OnDisable() {
    std::erase_if(Global<EnabledVolumes>().Volumes,
                  [this](const Handle<PostProcessVolume>& each) { return !each || each.Get() == this; });
}

}  // namespace wf
