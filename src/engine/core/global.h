#pragma once

namespace wf {

namespace detail {
void AtReset(void (*destroy)());
}

/// The process-wide T, made on first use and destroyed by `ResetGlobals`. Main thread only.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::AtReset([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys every global, the newest first. `ShutDownEngine` calls this once the scenes are gone.
void ResetGlobals();

}  // namespace wf
