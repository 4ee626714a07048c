/*
 * Signals for the outcome of the expansion check and for trying it again.
 */
#pragma once

#include "framework/core/signal.h"

namespace wf {

class FileExpansionFinishedEvent : public Signal<> {};
class FileExpansionFailedEvent : public Signal<> {};
class RetryFileExpansionButtonTapEvent : public Signal<> {};

}  // namespace wf
