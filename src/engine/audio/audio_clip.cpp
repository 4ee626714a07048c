/*
 * Decodes a sound file already in memory into 16-bit samples with libsndfile. `MemoryFile`
 * supplies the library's file callbacks from the bytes, and `AudioClip::Load` opens, checks and
 * reads the sound in one go. Each failure it finds goes through `Refuse`, which logs the reason
 * and gives null.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>

#include "engine/core/log.h"

namespace wf {
namespace {

constexpr sf_count_t kMaxFrames = 48000 * 60 * 10;

struct MemoryFile {
    std::string_view Bytes;
    sf_count_t Position = 0;

    static MemoryFile& From(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t Length(void* file) { return std::ssize(From(file).Bytes); }
    static sf_count_t Tell(void* file) { return From(file).Position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Length(file);
        // The clamp keeps `Position` within the bytes; `string_view::copy` in `Read` throws when
        // it starts past the end.
        return From(file).Position = std::clamp<sf_count_t>(origin + offset, 0, Length(file));
    }

    static sf_count_t Read(void* into, sf_count_t wanted, void* file) {
        // Copies no more than is left: with 10 bytes to go, a request for 32 gives 10, and at the
        // end 0.
        const auto count = static_cast<sf_count_t>(From(file).Bytes.copy(static_cast<char*>(into), wanted, Tell(file)));
        From(file).Position += count;
        return count;
    }
};

std::nullptr_t Refuse(const ResourceFile& file, std::string_view reason) {
    Log::Error("{}: {}", file.Name, reason);
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const ResourceFile& file) {
    MemoryFile memory{file.Bytes};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open_virtual(&access, SFM_READ, &info, &memory),
                                                            sf_close);
    if (!sound) return Refuse(file, sf_strerror(nullptr));
    if (info.channels > 2) return Refuse(file, "a sound is mono or stereo");
    // Checked before the samples are allocated, because the length comes from the file.
    if (info.frames <= 0 || info.frames > kMaxFrames) return Refuse(file, "the sound is empty or too long");

    auto clip = std::make_shared<AudioClip>();
    clip->Channels = info.channels;
    clip->Rate = info.samplerate;
    clip->Samples.resize(info.frames * info.channels);
    // Counts frames, not samples, so a stereo sound fills two values for each one.
    if (sf_readf_short(sound.get(), clip->Samples.data(), info.frames) != info.frames) {
        return Refuse(file, "the sound is cut short");
    }
    return clip;
}

WF_RESOURCE(AudioClip);

}  // namespace wf
