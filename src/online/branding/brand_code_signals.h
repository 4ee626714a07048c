#pragma once

#include <string>

#include "framework/core/signal.h"

namespace wf {

/// With the code in lower case.
class CheckBrandCodeTapEvent : public Signal<std::string> {};
class CancelBrandCodeTapEvent : public Signal<> {};
class BrandCodePopupOkClickEvent : public Signal<> {};

class CheckBrandCodeProcessStartedEvent : public Signal<> {};
/// The portal has answered, whatever it said.
class CheckBrandCodeProcessFinishedEvent : public Signal<> {};
class CheckBrandCodeProcessFailedEvent : public Signal<> {};

class BrandCodeValidEvent : public Signal<std::string> {};
class BrandCodeInvalidEvent : public Signal<> {};
class BrandCodeAlreadyActiveEvent : public Signal<> {};

}  // namespace wf
