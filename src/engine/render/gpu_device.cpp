/*
 * Describes vertex layouts to the device and reads pixels back from it, working on whatever
 * buffer, vertex array and framebuffer the caller has bound.
 */
#include "engine/render/gpu_device.h"

#include <GLES3/gl3.h>

namespace wf {
namespace {

void Feed(VertexSlot slot, int count, GLenum type, std::size_t stride, std::size_t offset) {
    const auto index = static_cast<GLuint>(slot);
    glEnableVertexAttribArray(index);
    // Integer types are normalised, so a byte of 255 reaches the shader as 1 and 51 as 0.2. The
    // offset counts bytes into the bound buffer, though GL takes it as a pointer.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

void FeedFloats(VertexSlot slot, int count, std::size_t stride, std::size_t offset) {
    Feed(slot, count, GL_FLOAT, stride, offset);
}

void FeedPixel(VertexSlot slot, std::size_t stride, std::size_t offset) {
    Feed(slot, sizeof(Pixel), GL_UNSIGNED_BYTE, stride, offset);
}

Picture ReadBoundFramebuffer(int width, int height) {
    Picture picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

}  // namespace wf
