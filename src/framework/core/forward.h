/*
 * Declares the framework's core types by name only, so that headers can mention them without
 * including their definitions.
 */
#pragma once

namespace wf {

inline namespace Corvane {

class AbstractSignal;
class Context;
class IContext;
class IView;
class Mediator;
class View;

template <class T>
class Ref;
template <class T>
class Refs;

namespace Internal {
class AbstractCommand;
class CommandBinder;
class InjectionBinder;
class InstanceManager;
}  // namespace Internal

}  // namespace Corvane

}  // namespace wf
