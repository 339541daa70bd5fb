// The browser's `Speaker`: Web Audio, through the page's speaker.js. It has no loopback device.
#include "engine/audio/Speaker.h"
#include "engine/audio/Synthesizer.h"
#include "platform/browser/Page.h"

struct Speaker::Output {
    emscripten::val script = page::Speaker();
};

std::unique_ptr<Speaker> Speaker::OpenDefault() {
    return Open(std::make_unique<Output>());
}

// A page without a speaker gives a null script, and `output` is then dropped here. The constructor
// is private and so out of reach of `make_unique`, hence the `new`.
std::unique_ptr<Speaker> Speaker::Open(std::unique_ptr<Output> output) {
    return std::unique_ptr<Speaker>(output->script.isNull() ? nullptr : new Speaker(std::move(output)));
}

Speaker::Speaker(std::unique_ptr<Output> output) : output(std::move(output)) {}

Speaker::~Speaker() {
    SetSilenced(true);
}

void Speaker::Play(int voice, const Sound& sound, int variant, float volume) {
    output->script.call<void>("play", voice, BufferOf(sound, variant), sound.isLoop);
    SetVolume(voice, volume);
}

void Speaker::SetVolume(int voice, float volume) {
    output->script.call<void>("setVolume", voice, std::clamp(volume, 0.0f, loudestVolume));
}

void Speaker::SetSilenced(bool isSilenced) {
    output->script.call<void>("setSilenced", isSilenced);
}

void Speaker::Stop(int voice) {
    output->script.call<void>("stop", voice);
}

unsigned Speaker::BufferOf(const Sound& sound, int variant) {
    // Keyed by the sound's address, so a sound must stay in place while the speaker lives; a copy
    // of it would be rendered again.
    const auto [entry, isNew] = buffers.try_emplace({&sound, variant});
    if (isNew) {
        const std::vector<float> samples = synthesizer::Render(sound, variant);
        // The view points straight into this program's memory. The script must take its copy
        // during the call, because `samples` is freed at the end of the block.
        const emscripten::val view(emscripten::typed_memory_view(samples.size(), samples.data()));
        entry->second = output->script.call<unsigned>("addBuffer", view, synthesizer::sampleRate);
    }
    return entry->second;
}
