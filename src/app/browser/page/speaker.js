// Numbered voices on Web Audio, for the engine's `Speaker`.

// Turns the mix down just ahead of a peak that would clip.
const limiterSettings = { threshold: -6, knee: 0, ratio: 20, attack: 0.001, release: 0.15 };
// The limiter raises what is quiet by 3.4 dB, and a mono sound is played whole on both sides.
const mixGain = 0.5;

/** Null where the browser has no sound. */
export function openSpeaker() {
    return window.AudioContext ? new Speaker(new AudioContext()) : null;
}

class Speaker {
    #context;
    #mix;
    #buffers = [];
    #voices = [];
    #isSilenced = false;

    constructor(context) {
        this.#context = context;
        this.#mix = new GainNode(context, { gain: mixGain });
        this.#mix.connect(new DynamicsCompressorNode(context, limiterSettings)).connect(context.destination);

        // Sound may only start within a gesture, and again after a phone call has interrupted it.
        for (const type of ["pointerup", "touchend", "mousedown", "keydown"]) {
            addEventListener(type, () => this.#isSilenced || context.resume());
        }
    }

    get isRunning() {
        return this.#context.state === "running";
    }

    /** Copies the samples, and gives the buffer's number. */
    addBuffer(samples, sampleRate) {
        const buffer = new AudioBuffer({ length: Math.max(samples.length, 1), sampleRate });
        buffer.copyToChannel(samples, 0);
        return this.#buffers.push(buffer) - 1;
    }

    play(number, bufferNumber, isLoop) {
        this.stop(number);
        // They would all wait for the first touch and then sound at once.
        if (!isLoop && !this.isRunning) return;
        const voice = this.#voice(number);
        voice.source = new AudioBufferSourceNode(this.#context, { buffer: this.#buffers[bufferNumber], loop: isLoop });
        voice.source.connect(voice.volume);
        voice.source.start();
    }

    setVolume(number, volume) {
        this.#voice(number).volume.gain.value = volume;
    }

    stop(number) {
        const voice = this.#voice(number);
        voice.source?.stop();
        voice.source = null;
    }

    setSilenced(isSilenced) {
        if (isSilenced === this.#isSilenced) return;
        this.#isSilenced = isSilenced;
        isSilenced ? this.#context.suspend() : this.#context.resume();
    }

    #voice(number) {
        if (!this.#voices[number]) {
            this.#voices[number] = { volume: new GainNode(this.#context), source: null };
            this.#voices[number].volume.connect(this.#mix);
        }
        return this.#voices[number];
    }
}
