#pragma once

#include <memory>

namespace wf {

class GpuObjectPool;

enum class GpuObjectKind { Texture, Sampler, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

/// Owns one object of the graphics context. It may outlive the context: it then reads as empty, and its holder makes
/// it again on the next use.
class GpuObject {
public:
    GpuObject() = default;
    explicit GpuObject(GpuObjectKind kind);
    GpuObject(GpuObject&&) noexcept = default;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    /// How many objects the current graphics context holds.
    static int LiveCount();

    explicit operator bool() const { return !pool.expired(); }
    unsigned Id() const { return id; }

private:
    void Release();

    std::weak_ptr<GpuObjectPool> pool;
    GpuObjectKind kind{};
    unsigned id = 0;
};

}  // namespace wf
