#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace wf {

struct AudioClip;

/// Where sound comes out. There is at most one at a time.
class SoundDevice {
public:
    static constexpr int kRecorderRate = 32000;

    /// Null when the machine has none.
    static std::shared_ptr<SoundDevice> OpenSpeakers();
    /// A device that plays only into `Record`.
    static std::shared_ptr<SoundDevice> OpenRecorder();

    struct Native;
    explicit SoundDevice(std::unique_ptr<Native> native);
    ~SoundDevice();

    void SetPaused(bool paused);
    /// The next samples of a recorder, each a left and a right value.
    std::vector<Vec2> Record(int count);

private:
    friend class Voice;
    struct Buffer;

    std::shared_ptr<Buffer> BufferOf(const std::shared_ptr<const AudioClip>& clip);

    std::unique_ptr<Native> native;
    /// A clip's samples stay on the device for as long as a voice plays them.
    std::map<const AudioClip*, std::weak_ptr<Buffer>> buffers;
};

/// One clip on the device. It begins at the first `Sound` and is cut off when destroyed.
class Voice {
public:
    Voice(std::shared_ptr<SoundDevice> device, const std::shared_ptr<const AudioClip>& clip, bool loop, float pitch);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// `offset` is from the listener, along the listener's axes. Beyond a length of 1 the sound weakens with distance.
    void Sound(float gain, Vec3 offset);

private:
    std::shared_ptr<SoundDevice> device;
    std::shared_ptr<SoundDevice::Buffer> buffer;
    /// 0 when the device had no source left.
    unsigned source = 0;
    bool hasBegun = false;
};

}  // namespace wf
