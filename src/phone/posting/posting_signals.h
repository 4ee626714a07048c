#pragma once

#include "framework/core/signal.h"

namespace wf {

// The moments of making a post. None carries a payload.

class PhotoInfoDoneButtonClickedEvent : public Signal<> {};
class PhotoInfoCancelButtonClickedEvent : public Signal<> {};
/// The portal has taken the post and the least time of the overlay has passed.
class UploadPhonePostDoneEvent : public Signal<> {};

}  // namespace wf
