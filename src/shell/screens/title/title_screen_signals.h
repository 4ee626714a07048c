/*
 * Carries the title screen's taps, and its exit, without any data.
 */
#pragma once

#include "framework/core/signal.h"

namespace wf {

class AcceptPrivacyTapEvent : public Signal<> {};
class TitleScreenContinueButtonTappedEvent : public Signal<> {};
class ExitTitleScreenEvent : public Signal<> {};

}  // namespace wf
