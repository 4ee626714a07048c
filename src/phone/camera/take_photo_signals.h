#pragma once

#include "framework/core/signal.h"

namespace wf {

/// The shutter, once its press has played out.
class TakePhonePhotoButtonClickedEvent : public Signal<> {};
/// The picture is in the post being made; the phone moves on to the photo's details.
class PhonePhotoTakenEvent : public Signal<> {};

}  // namespace wf
