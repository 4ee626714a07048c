#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/handle.h"

namespace wf {

struct PhotoHuntModel;

using PhotoHuntList = std::vector<std::shared_ptr<PhotoHuntModel>>;

/// The portal's photo hunts. The operation returns at once and calls back exactly once, possibly after the state that
/// asked was left; nothing is retried.
class IOnlineMessagingService {
public:
    virtual ~IOnlineMessagingService() = default;

    /// The hunts of a year either side of today. Without a token, without an answer, with an error status or with a
    /// body that is no list of hunts: (false, none), so that an error page or an empty error answer erases nothing.
    virtual void GetPhotoHunts(Callback<bool, PhotoHuntList> onDone) = 0;
};

class OnlineMessagingService : public Owner, public IOnlineMessagingService {
public:
    void GetPhotoHunts(Callback<bool, PhotoHuntList> onDone) override;
};

/// The hunts in a portal's answer, their keys matched without regard to case; none for anything else.
std::optional<PhotoHuntList> ReadPhotoHunts(std::string_view body);

}  // namespace wf
