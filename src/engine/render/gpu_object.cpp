/*
 * Ties device objects to the life of their graphics context. Each GpuObject enters its kind and id
 * in the current context's pool and keeps only a weak reference to that pool. Whichever ends
 * first, object or pool, deletes the device object, and the other then finds nothing left to do.
 */
#include "engine/render/gpu_object.h"

#include <set>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/global.h"
#include "engine/render/gpu_device.h"

namespace wf {
namespace {

GLuint Generate(GpuObjectKind kind) {
    GLuint id = 0;
    switch (kind) {
        case GpuObjectKind::Texture: glGenTextures(1, &id); break;
        case GpuObjectKind::Sampler: glGenSamplers(1, &id); break;
        case GpuObjectKind::Buffer: glGenBuffers(1, &id); break;
        case GpuObjectKind::VertexArray: glGenVertexArrays(1, &id); break;
        case GpuObjectKind::Framebuffer: glGenFramebuffers(1, &id); break;
        case GpuObjectKind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case GpuObjectKind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void Delete(GpuObjectKind kind, GLuint id) {
    switch (kind) {
        case GpuObjectKind::Texture: glDeleteTextures(1, &id); break;
        case GpuObjectKind::Sampler: glDeleteSamplers(1, &id); break;
        case GpuObjectKind::Buffer: glDeleteBuffers(1, &id); break;
        case GpuObjectKind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case GpuObjectKind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case GpuObjectKind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case GpuObjectKind::Program: glDeleteProgram(id); break;
    }
}

}  // namespace

/// The objects alive in one context. Those still held when it ends are deleted with it.
class GpuObjectPool {
public:
    // Makes GL calls, so the last reference to the pool must go while its context is still
    // current.
    ~GpuObjectPool() {
        for (const auto& [kind, id] : Alive) Delete(kind, id);
    }

    // Keyed by kind as well, since GL numbers each kind separately: a texture 1 and a buffer 1 can
    // exist together.
    std::set<std::pair<GpuObjectKind, GLuint>> Alive;
};

GpuObject::GpuObject(GpuObjectKind kind) : kind(kind), id(Generate(kind)) {
    std::shared_ptr<GpuObjectPool>& current = Global<GpuDevice>().Pool;
    // The first object made after a context has ended starts the next context's pool.
    if (!current) current = std::make_shared<GpuObjectPool>();
    current->Alive.emplace(kind, id);
    pool = current;
}

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    // Must come before the fields are overwritten, or the old id would be lost and its object stay
    // alive until the pool ends.
    Release();
    pool = std::move(other.pool);
    kind = other.kind;
    id = other.id;
    return *this;
}

GpuObject::~GpuObject() {
    Release();
}

int GpuObject::LiveCount() {
    const std::shared_ptr<GpuObjectPool>& current = Global<GpuDevice>().Pool;
    return current ? static_cast<int>(current->Alive.size()) : 0;
}

void GpuObject::Release() {
    // When the lock fails, the pool has already deleted this id, and a later context may have
    // given the same number to another object.
    const std::shared_ptr<GpuObjectPool> owner = std::exchange(pool, {}).lock();
    if (!owner) return;
    owner->Alive.erase({kind, id});
    Delete(kind, id);
}

}  // namespace wf
