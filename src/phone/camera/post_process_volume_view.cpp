/*
 * Keeps a global list of the volumes that are alive and switches photo filters on the one that
 * counts. Each view registers itself in Awake and leaves the list in OnDestroy, and InScene hands
 * out the earliest one left. A filter is shown by setting its material as the volume's profile,
 * and no profile means no grading.
 */
#include "phone/camera/post_process_volume_view.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/post_process_volume.h"
#include "engine/scene/scene_object.h"

namespace wf {
namespace {

struct VolumeViews {
    std::vector<Handle<PostProcessVolumeView>> Views;
};

}  // namespace

WF_COMPONENT(PostProcessVolumeView);

Ptr<PostProcessVolumeView> PostProcessVolumeView::InScene() {
    std::vector<Handle<PostProcessVolumeView>>& views = Global<VolumeViews>().Views;
    // Handles whose view has died are dropped first, so the front entry is a live one. Should the
    // first volume go, the next in line takes its place.
    std::erase_if(views, [](const Handle<PostProcessVolumeView>& each) { return !each; });
    return views.empty() ? nullptr : views.front().Get();
}

void PostProcessVolumeView::Describe(Fields& f) {
    f("profiles", profiles);
    f("cameraPostProcessVolume", cameraPostProcessVolume);
}

void PostProcessVolumeView::Awake() {
    std::vector<Handle<PostProcessVolumeView>>& views = Global<VolumeViews>().Views;
    std::erase_if(views, [](const Handle<PostProcessVolumeView>& each) { return !each; });
    if (!views.empty())
        Log::Error("{} is a second post-processing volume; the first counts.", Object().HierarchyPath());
    views.emplace_back(this);
    // Empty entries go now, since FilterName dereferences whichever profile the index picks.
    std::erase_if(profiles, [](const Asset<Material>& each) { return !each; });
    if (profiles.empty()) Log::Error("{} has no post-processing profile.", Object().HierarchyPath());
    Disable();
}

void PostProcessVolumeView::OnDestroy() {
    std::erase_if(Global<VolumeViews>().Views,
                  [this](const Handle<PostProcessVolumeView>& each) { return !each || each.Get() == this; });
}

void PostProcessVolumeView::Enable() {
    // Disable leaves the index alone, so the return to the first filter happens here.
    currentPostProcessProfileIndex = 0;
    ShowProfile();
}

void PostProcessVolumeView::Disable() {
    if (cameraPostProcessVolume) cameraPostProcessVolume->SetProfile(nullptr);
}

void PostProcessVolumeView::CycleToNextPostProcessProfile() {
    if (profiles.empty()) return;
    // With three profiles the index runs 0, 1, 2 and back to 0.
    currentPostProcessProfileIndex = (currentPostProcessProfileIndex + 1) % ProfileCount();
    ShowProfile();
}

std::string PostProcessVolumeView::FilterName() const {
    if (profiles.empty()) return {};
    return profiles[std::clamp(currentPostProcessProfileIndex, 0, ProfileCount() - 1)]->Name();
}

void PostProcessVolumeView::ShowProfile() {
    if (!cameraPostProcessVolume || profiles.empty()) return;
    cameraPostProcessVolume->SetProfile(profiles[currentPostProcessProfileIndex].Shared());
}

}  // namespace wf
