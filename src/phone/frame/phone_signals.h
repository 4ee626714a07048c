#pragma once

#include "framework/core/signal.h"

namespace wf {

// The phone frame's buttons and moments. None carries a payload.
class PhoneCloseButtonClickEvent : public Signal<> {};
class PhoneBackButtonClickEvent : public Signal<> {};
class PhoneUIAnimatedInEvent : public Signal<> {};
class PhoneProfileTabClickEvent : public Signal<> {};
class PhoneFavoritesTabClickEvent : public Signal<> {};
class PhoneHospitalTabClickEvent : public Signal<> {};
class PhoneSetHospitalClickEvent : public Signal<> {};
class PhonePhotoHuntTabClickEvent : public Signal<> {};
class RetryLoadFeedButtonClickEvent : public Signal<> {};
/// The feed state's own, on entering and on retry.
class PhoneFeedTabClickEvent : public Signal<> {};
/// Posting failed.
class PhoneConnectionFailedEvent : public Signal<> {};
class RetryPhoneConnectionInputEvent : public Signal<> {};

}  // namespace wf
