/*
 * Keeps the stored photo hunts in step with the portal and links them to places in the city and to
 * the player's posts. A download merges the list, enables the matching locations and schedules
 * reminders. Enabled locations feed the nearby indicator, and the first of them becomes the active
 * location that the camera and photo-info helpers read. The locations must therefore be collected
 * before they can be enabled, and enabled before the active one is chosen. The post being made
 * then carries the hunt's id, and later its own id is written into the hunt.
 */
#include "phone/photohunts/photo_hunt_commands.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/photo_models.h"
#include "gamedata/save/game_state_model.h"
#include "phone/frame/phone_status.h"
#include "phone/photohunts/photo_hunt_location.h"
#include "phone/photohunts/photo_hunt_nearby_indicator.h"
#include "social/notifications/notification_service.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

// The shortest duration, in days, that gets the halfway and final reminders.
constexpr int kHalfwayAndFinalFrom = 4;

/// Where the player stands: the lens that draws the street, else the rig.
Ptr<const SceneObject> ViewpointOf(const Ref<ICamera>& cameraRef) {
    if (const Ptr<Camera> lens = Camera::Main()) return &lens->Object();
    if (const auto camera = cameraRef.Live()) return &camera->GetGameObject();
    return nullptr;
}

}  // namespace

// Hunts are matched by id alone. A hunt already stored keeps its object and everything recorded in
// it, and the downloaded copy is ignored. An empty download clears the stored list.
PhotoHuntList MergePhotoHunts(std::vector<std::shared_ptr<PhotoHuntModel>>& stored, const PhotoHuntList& downloaded) {
    const auto storedWithId = [&](int id) {
        return std::ranges::any_of(stored, [id](const auto& hunt) { return hunt && hunt->Id == id; });
    };
    PhotoHuntList added;
    for (const auto& hunt : downloaded) {
        // The check looks at the growing list, so an id that appears twice in the download is
        // added once.
        if (!hunt || storedWithId(hunt->Id)) continue;
        stored.push_back(hunt);
        added.push_back(hunt);
    }
    // Runs from the back, so an erase shifts only entries already checked. Null entries match
    // nothing and are removed as well.
    for (size_t i = stored.size(); i-- > 0;) {
        const bool listed = std::ranges::any_of(
            downloaded, [&](const auto& hunt) { return hunt && stored[i] && hunt->Id == stored[i]->Id; });
        if (!listed) stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return added;
}

std::vector<PhotoHuntNotification> PhotoHuntNotificationsOf(const PhotoHuntModel& hunt, DateTime now) {
    using std::chrono::days;
    using std::chrono::hours;
    std::vector<PhotoHuntNotification> planned{
        {hunt.Date, "photohunt-notification-title", "photohunt-notification-body"}};
    // The halving is a whole-number division. A duration of 7 gives reminders 3 days and 12 hours,
    // and 6 days and 12 hours, after the start; a duration of 3 gives only the one at the start.
    if (hunt.Duration >= kHalfwayAndFinalFrom) {
        planned.push_back({hunt.Date + days(hunt.Duration / 2) + hours(12), "photohunt-notification-title-halfway",
                           "photohunt-notification-body-halfway"});
        planned.push_back({hunt.Date + days(hunt.Duration - 1) + hours(12), "photohunt-notification-title-final",
                           "photohunt-notification-body-final"});
    }
    // A reminder due exactly now counts as past.
    std::erase_if(planned, [now](const PhotoHuntNotification& each) { return each.Date <= now; });
    return planned;
}

void DownloadPhotoHuntCommand::Execute() {
    messagingService->GetPhotoHunts({this, &DownloadPhotoHuntCommand::OnDownloaded});
}

void DownloadPhotoHuntCommand::OnDownloaded(bool success, PhotoHuntList hunts) {
    // The game state is looked up when the answer arrives, not when the request was made, so the
    // list goes into the state that is current then.
    const auto gameState = gameStateRef->Get();
    if (!success || !gameState) return;
    // Every hunt listed that is still to come or running is planned again: the service replaces a waiting one.
    MergePhotoHunts(gameState->PhotoHunts, hunts);
    // Comes after the merge, because the choice of hunt is made from the stored list.
    EnablePhotoHuntLocations(*locations, gameState->PhotoHunts);
    const auto localization = localizationRef->Get();
    const DateTime now = Clock::LocalNow();
    // Walks the downloaded list rather than the newly added hunts, so reminders of hunts stored
    // earlier are planned again too.
    for (const auto& hunt : hunts) {
        if (!hunt || !(hunt->IsInFuture() || hunt->IsActive())) continue;
        for (const PhotoHuntNotification& each : PhotoHuntNotificationsOf(*hunt, now)) {
            // Without a localization the text key itself becomes the text.
            const std::string title = localization ? localization->GetText(each.TitleKey) : each.TitleKey;
            const std::string body = localization ? localization->GetText(each.BodyKey) : each.BodyKey;
            notificationService->ScheduleNotification(each.Date, title, body, NotificationScheduleType::Photohunt);
        }
    }
}

void FindAllPhotoHuntLocationsCommand::Execute() {
    // Emptied first, so that a repeated run neither lists a location twice nor keeps those of an
    // earlier search.
    locations->Clear();
    for (PhotoHuntLocation* location : SceneGraph::Get().FindAll<PhotoHuntLocation>()) locations->Add(location);
}

void EnablePhotoHuntLocations(const Refs<PhotoHuntLocation>& locations,
                              const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts) {
    const auto hunt = PhotoHuntThatCountsNow(hunts);
    // Every location is written, not just the matching ones, so those of an earlier hunt are
    // switched off. With no current hunt all of them end up disabled.
    for (PhotoHuntLocation& location : locations) {
        location.LocationEnabled = hunt && !hunt->IsCompleted() && hunt->LocationId == location.Id();
    }
}

void UpdateActivePhotoHuntLocation::Execute() {
    // Without a game state an empty list is passed, which disables all locations.
    const auto gameState = gameStateRef->Get();
    EnablePhotoHuntLocations(*locations,
                             gameState ? gameState->PhotoHunts : std::vector<std::shared_ptr<PhotoHuntModel>>());
}

void UpdatePhotoHuntNearbyIndicatorCommand::Execute() {
    const auto indicator = indicatorRef->Live();
    if (!indicator) return;
    const auto gameState = gameStateRef->Get();
    const Ptr<const SceneObject> viewpoint = ViewpointOf(*cameraRef);
    // Stays false without a game state, a smartphone or a viewpoint, so the indicator is then
    // hidden rather than left as it was.
    bool near = false;
    if (gameState && gameState->Inventory.HasItem(InventoryItem::Smartphone) && viewpoint) {
        for (PhotoHuntLocation& location : *locations) {
            if (location.LocationEnabled && location.InRangeOf(*viewpoint)) {
                near = true;
                break;
            }
        }
    }
    indicator->SetVisible(near);
}

void HidePhotoHuntNearbyIndicatorCommand::Execute() {
    if (const auto indicator = indicatorRef->Live()) indicator->SetVisible(false);
}

void UpdatePhotoHuntLocationStatusCommand::Execute() {
    const Ptr<PhotoHuntLocation> enabled =
        locations->Find([](const PhotoHuntLocation& location) { return location.LocationEnabled; });
    // With no enabled location this stores null, which clears the earlier choice. It has to run
    // again after locations are enabled or disabled, as nothing here updates it by itself.
    locationStatus->ActiveLocation = enabled.Get();
}

void AddPhotoHuntInfoToPhotoCommand::Execute() {
    const Ptr<PhotoHuntLocation> location = locationStatus->ActiveLocation.Get();
    const auto& post = phoneStatus->PostBeingMade;
    const auto gameState = gameStateRef->Get();
    // The location must be in the picture at the moment this runs; otherwise the post's hunt id is
    // left untouched.
    if (!location || !location->InPicture() || !post || !gameState) return;
    // The hunt that counts now, not the first one ever stored for this spot, which may have long ended.
    const auto hunt = PhotoHuntThatCountsNow(gameState->PhotoHunts);
    if (hunt && hunt->LocationId == location->Id()) post->PhotoHuntId = hunt->Id;
}

void AddPostIdToActivePhotoHuntIfNeededCommand::Execute() {
    const auto& post = phoneStatus->PostBeingMade;
    const auto gameState = gameStateRef->Get();
    // Only a post flagged for the hunt is recorded. Its id is copied as it stands, so the post
    // must have its final id by now.
    if (!post || !post->UseForPhotoHunt || !gameState) return;
    const auto hunt = PhotoHuntThatCountsNow(gameState->PhotoHunts);
    // A hunt keeps the first photo posted for it.
    if (hunt && !hunt->IsCompleted()) hunt->PostedPhotoId = post->Id;
}

bool PhotoHuntToggleVisible(const Ref<GameStateModel>& gameStateRef, const PhotoHuntLocationStatus& locationStatus) {
    const auto gameState = gameStateRef.Get();
    return gameState && PhotoHuntToggleVisible(gameState->PhotoHunts, locationStatus);
}

bool ActivePhotoHuntLocationInRange(const PhotoHuntLocationStatus& locationStatus, const Ref<ICamera>& cameraRef) {
    const Ptr<PhotoHuntLocation> location = locationStatus.ActiveLocation.Get();
    const Ptr<const SceneObject> viewpoint = ViewpointOf(cameraRef);
    // The range test belongs to the location; this only supplies the place to measure from, and
    // either one missing means not in range.
    return location && viewpoint && location->InRangeOf(*viewpoint);
}

std::optional<Vec3> ActivePhotoHuntLocationPosition(const PhotoHuntLocationStatus& locationStatus) {
    const Ptr<PhotoHuntLocation> location = locationStatus.ActiveLocation.Get();
    return location ? std::optional(location->Position()) : std::nullopt;
}

bool PhotoHuntToggleVisible(const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts,
                            const PhotoHuntLocationStatus& locationStatus) {
    // The same hunt that the post will be stored for, so that a ticked photo never lands on a finished one.
    const auto hunt = PhotoHuntThatCountsNow(hunts);
    if (!hunt || hunt->IsCompleted()) return false;
    // A hunt without a location needs no active location, so this must be answered before the
    // location is looked at.
    if (!hunt->IsLocationBased()) return true;
    const Ptr<PhotoHuntLocation> location = locationStatus.ActiveLocation.Get();
    return location && location->InPicture();
}

}  // namespace wf
