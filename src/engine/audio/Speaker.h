#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Sound.h"

/// An open OpenAL device with numbered voices. It synthesises each take of a sound when that is first played. Owned by
/// `Audio`.
class Speaker {
public:
    static constexpr float loudestVolume = 3;

    /// Null when there is no device.
    static std::unique_ptr<Speaker> OpenDefault();
    /// A device that plays only into `Record`. Null when the library has none.
    static std::unique_ptr<Speaker> OpenLoopback();

    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Replaces whatever the voice was playing.
    void Play(int voice, const Sound& sound, int variant, float volume);
    void SetVolume(int voice, float volume);
    void Stop(int voice);
    void SetSilenced(bool isSilenced);

    /// The next samples of a loopback device's output, in mono at the synthesiser's rate.
    void Record(std::span<float> samples);

private:
    struct Output;

    explicit Speaker(std::unique_ptr<Output> output);
    static std::unique_ptr<Speaker> Open(std::unique_ptr<Output> output);

    unsigned SourceOf(int voice);
    unsigned BufferOf(const Sound& sound, int variant);

    std::unique_ptr<Output> output;
    std::vector<unsigned> sources;
    std::map<std::pair<const Sound*, int>, unsigned> buffers;
};
