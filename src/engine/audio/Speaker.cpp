#include "engine/audio/Speaker.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Synthesizer.h"

namespace {

template <class Function>
Function Extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

/// Discards what is written to stderr while it lives.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

}  // namespace

struct Speaker::Output {
    Output(ALCdevice* device, std::vector<ALCint> attributes) : device(device) {
        // The limiter turns the mix down just ahead of a peak that would clip. Sounds have no place, so a headphone
        // simulation would only colour them.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) context = alcCreateContext(device, attributes.data());
        if (context) alcMakeContextCurrent(context);
    }

    ~Output() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<Speaker> Speaker::OpenDefault() {
    // Having no sound card is no fault, but each driver that is tried complains of it, and they share no switch.
    const MutedStderr muted;
    return Open(std::make_unique<Output>(alcOpenDevice(nullptr), std::vector<ALCint>()));
}

std::unique_ptr<Speaker> Speaker::OpenLoopback() {
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY, synthesizer::sampleRate};
    return Open(std::make_unique<Output>(open ? open(nullptr) : nullptr, format));
}

std::unique_ptr<Speaker> Speaker::Open(std::unique_ptr<Output> output) {
    return std::unique_ptr<Speaker>(output->context ? new Speaker(std::move(output)) : nullptr);
}

Speaker::Speaker(std::unique_ptr<Output> output) : output(std::move(output)) {
    SetSilenced(false);
}

Speaker::~Speaker() {
    alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
    for (const auto& [take, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void Speaker::Play(int voice, const Sound& sound, int variant, float volume) {
    const ALuint source = SourceOf(voice);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(sound, variant)));
    alSourcei(source, AL_LOOPING, sound.isLoop);
    SetVolume(voice, volume);
    alSourcePlay(source);
}

// A source's gain stops at 1, so sources are turned down by the loudest volume and the listener up by as much.

void Speaker::SetVolume(int voice, float volume) {
    alSourcef(SourceOf(voice), AL_GAIN, Clamp01(volume / loudestVolume));
}

void Speaker::SetSilenced(bool isSilenced) {
    alListenerf(AL_GAIN, isSilenced ? 0 : loudestVolume);
}

void Speaker::Stop(int voice) {
    alSourceStop(SourceOf(voice));
}

void Speaker::Record(std::span<float> samples) {
    const auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    render(output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

unsigned Speaker::SourceOf(int voice) {
    while (std::ssize(sources) <= voice) alGenSources(1, &sources.emplace_back());
    return sources[voice];
}

unsigned Speaker::BufferOf(const Sound& sound, int variant) {
    const auto [entry, isNew] = buffers.try_emplace({&sound, variant});
    if (isNew) {
        std::vector<std::int16_t> samples;
        for (float sample : synthesizer::Render(sound, variant)) {
            samples.push_back(static_cast<std::int16_t>(sample * std::numeric_limits<std::int16_t>::max()));
        }
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), synthesizer::sampleRate);
    }
    return entry->second;
}
