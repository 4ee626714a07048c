#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"

namespace wf {

struct SoundDevice::Native {
    Native(ALCdevice* device, const ALCint* attributes)
        : Device(device), Context(device ? alcCreateContext(device, attributes) : nullptr) {
        if (Context) alcMakeContextCurrent(Context);
    }

    ~Native() {
        if (Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device) alcCloseDevice(Device);
    }

    ALCdevice* const Device;
    ALCcontext* const Context;
};

struct SoundDevice::Buffer {
    explicit Buffer(std::shared_ptr<const AudioClip> clip) : Clip(std::move(clip)) {
        alGenBuffers(1, &Name);
        alBufferData(Name, Clip->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, Clip->Samples.data(),
                     static_cast<ALsizei>(Clip->Samples.size() * sizeof(int16_t)), Clip->Rate);
    }

    ~Buffer() { alDeleteBuffers(1, &Name); }

    /// Held so that no other clip can take its address.
    const std::shared_ptr<const AudioClip> Clip;
    ALuint Name = 0;
};

namespace {

/// Discards what is written to standard error for as long as it lives.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;

    ~MutedErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

std::shared_ptr<SoundDevice> Open(ALCdevice* device, const ALCint* attributes) {
    auto native = std::make_unique<SoundDevice::Native>(device, attributes);
    return native->Context ? std::make_shared<SoundDevice>(std::move(native)) : nullptr;
}

}  // namespace

std::shared_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    // On a machine without speakers the drivers complain at length, and our one line says it better.
    const MutedErrorStream muted;
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<SoundDevice> SoundDevice::OpenRecorder() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kRecorderRate,
                                  0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

SoundDevice::SoundDevice(std::unique_ptr<Native> native) : native(std::move(native)) {}

SoundDevice::~SoundDevice() = default;

void SoundDevice::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(native->Device);
}

std::vector<Vec2> SoundDevice::Record(int count) {
    std::vector<Vec2> samples(count);
    alcRenderSamplesSOFT(native->Device, samples.data(), count);
    return samples;
}

std::shared_ptr<SoundDevice::Buffer> SoundDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    std::erase_if(buffers, [](const auto& entry) { return entry.second.expired(); });
    auto buffer = buffers[clip.get()].lock();
    if (!buffer) buffers[clip.get()] = buffer = std::make_shared<Buffer>(clip);
    return buffer;
}

Voice::Voice(std::shared_ptr<SoundDevice> device, const std::shared_ptr<const AudioClip>& clip, bool loop, float pitch)
    : device(std::move(device)), buffer(this->device->BufferOf(clip)) {
    alGenSources(1, &source);
    if (!source) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Name));
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_PITCH, pitch);
    // Stereo goes to the two speakers as it is, instead of being placed in front of the listener.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // A sound to one side is still heard a little on the other, as it would be in a street.
    alSourcef(source, AL_SOURCE_RADIUS, 0.7f);
}

Voice::~Voice() {
    if (source) alDeleteSources(1, &source);
}

void Voice::Sound(float gain, Vec3 offset) {
    if (!source) return;
    alSourcef(source, AL_GAIN, gain);
    // The device's space is right-handed.
    alSource3f(source, AL_POSITION, offset.x, offset.y, -offset.z);
    if (!std::exchange(hasBegun, true)) alSourcePlay(source);
}

}  // namespace wf
