#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "framework/core/command.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"
#include "phone/photohunts/online_messaging_service.h"

namespace wf {

class ICamera;
struct GameStateModel;
class INotificationService;
class IPhotoHuntNearbyIndicatorUI;
class LocalizationModel;
class PhotoHuntLocation;
struct PhoneStatus;
struct PhotoHuntLocationStatus;

/// Asks for the hunts and lets the chain go on. A list that arrives adds the hunts not yet stored, removes those no
/// longer listed, plans the notifications of those to come and sets the city's locations anew, since the scene may
/// well have loaded before the answer came; a failure changes nothing.
class DownloadPhotoHuntCommand : public Command {
    Inject<IOnlineMessagingService> messagingService{this, "messagingService"};
    Inject<Refs<PhotoHuntLocation>> locations{this, "locations"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<INotificationService> notificationService{this, "notificationService"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};

    void Execute() override;
    void OnDownloaded(bool success, PhotoHuntList hunts);
};

/// Merges a downloaded list into the stored hunts; gives the hunts that were new.
PhotoHuntList MergePhotoHunts(std::vector<std::shared_ptr<PhotoHuntModel>>& stored, const PhotoHuntList& downloaded);

/// The start, halfway and final reminders that are still ahead, as dates and text keys.
struct PhotoHuntNotification {
    DateTime Date;
    std::string TitleKey, BodyKey;
};
std::vector<PhotoHuntNotification> PhotoHuntNotificationsOf(const PhotoHuntModel& hunt, DateTime now);

/// Enables the locations of the hunt that counts now until its photo is posted.
void EnablePhotoHuntLocations(const Refs<PhotoHuntLocation>& locations,
                              const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts);

class FindAllPhotoHuntLocationsCommand : public Command {
    Inject<Refs<PhotoHuntLocation>> locations{this, "locations"};

    void Execute() override;
};

/// Enables the locations of the hunt that counts now until its photo is posted.
class UpdateActivePhotoHuntLocation : public Command {
    Inject<Refs<PhotoHuntLocation>> locations{this, "locations"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// Shows the HUD's indicator while the player, with the phone, stands near an enabled location.
class UpdatePhotoHuntNearbyIndicatorCommand : public Command {
    Inject<Refs<PhotoHuntLocation>> locations{this, "locations"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    Inject<Ref<IPhotoHuntNearbyIndicatorUI>> indicatorRef{this, "indicatorRef"};

    void Execute() override;
};

class HidePhotoHuntNearbyIndicatorCommand : public Command {
    Inject<Ref<IPhotoHuntNearbyIndicatorUI>> indicatorRef{this, "indicatorRef"};

    void Execute() override;
};

/// The first enabled location becomes the one the camera looks for.
class UpdatePhotoHuntLocationStatusCommand : public Command {
    Inject<Refs<PhotoHuntLocation>> locations{this, "locations"};
    Inject<PhotoHuntLocationStatus> locationStatus{this, "locationStatus"};

    void Execute() override;
};

/// A photo that shows the active location, in range, is made for the hunt that counts now, if that hunt asks for this
/// location.
class AddPhotoHuntInfoToPhotoCommand : public Command {
    Inject<PhotoHuntLocationStatus> locationStatus{this, "locationStatus"};
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// A post that was made for the hunt becomes the photo of the hunt that counts now.
class AddPostIdToActivePhotoHuntIfNeededCommand : public Command {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// Whether the photo-info page offers the hunt's toggle: for the first active hunt that still waits for its photo, at
/// once without a location, else only when the photo shows its location.
bool PhotoHuntToggleVisible(const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts,
                            const PhotoHuntLocationStatus& locationStatus);

bool PhotoHuntToggleVisible(const Ref<GameStateModel>& gameStateRef, const PhotoHuntLocationStatus& locationStatus);

/// Runs the active location's range test from where the player stands; false without an active location.
bool ActivePhotoHuntLocationInRange(const PhotoHuntLocationStatus& locationStatus, const Ref<ICamera>& cameraRef);
/// The active location's place in the world, if there is one.
std::optional<Vec3> ActivePhotoHuntLocationPosition(const PhotoHuntLocationStatus& locationStatus);

// The camera's and the photo-info page's parts of a hunt, for whichever view interface those pages have, so that
// their folders name them without this one knowing their views:
//     using SetPhotoHuntIndicatorVisibleCommand = SetPhotoHuntIndicatorVisibleCommandOf<ITakePhotoUI>;

/// The take-photo view shows its hunt mark while the active location is in range.
template <class UI>
class SetPhotoHuntIndicatorVisibleCommandOf : public Command {
    Inject<PhotoHuntLocationStatus> locationStatus{this, "locationStatus"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    Inject<Ref<UI>> uiRef{this, "uiRef"};

    void Execute() override {
        const bool inRange = ActivePhotoHuntLocationInRange(*locationStatus, *cameraRef);
        if (const auto ui = uiRef->Live()) ui->SetPhotoHuntIndicatorVisible(inRange);
    }
};

/// The take-photo view's hunt mark follows the active location.
template <class UI>
class UpdatePhotoHuntIndicatorCommandOf : public Command {
    Inject<PhotoHuntLocationStatus> locationStatus{this, "locationStatus"};
    Inject<Ref<UI>> uiRef{this, "uiRef"};

    void Execute() override {
        const std::optional<Vec3> position = ActivePhotoHuntLocationPosition(*locationStatus);
        const auto ui = uiRef->Live();
        if (position && ui) ui->SetPhotoHuntIndicatorPosition(*position);
    }
};

/// The photo-info view offers the hunt's toggle as `PhotoHuntToggleVisible` says.
template <class UI>
class SetPhotoHuntToggleVisibleCommandOf : public Command {
    Inject<PhotoHuntLocationStatus> locationStatus{this, "locationStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<UI>> uiRef{this, "uiRef"};

    void Execute() override {
        const bool visible = PhotoHuntToggleVisible(*gameStateRef, *locationStatus);
        if (const auto ui = uiRef->Live()) ui->SetPhotoHuntToggleVisible(visible);
    }
};

}  // namespace wf
