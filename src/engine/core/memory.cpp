/*
 * Hands free heap pages back under glibc, and otherwise does nothing.
 */
#include "engine/core/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wf::Memory {

void GiveBackFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace wf::Memory
