// Downloads the game and starts it on the canvas, or tells the player why not.
import * as curtain from "./curtain.js";
import { moduleBytes } from "./download-size.js";
import { forwardInput } from "./input.js";
import createModule from "./islehold.js";
import { runLoop } from "./loop.js";
import { openSpeaker } from "./speaker.js";
import { becomeOnlyTab, Storage } from "./storage.js";

const messages = {
    noWebGl: "Islehold needs WebGL 2, which this browser does not offer. Please try another browser.",
    otherTab: "Islehold is open in another tab. Close that one to play here.",
    overtaken: "Islehold has been opened in another tab. Reload this page to play here.",
    failed: "Islehold could not be loaded. Please reload the page.",
    crashed: "Islehold has stopped. Reload the page to go on from your save.",
};

/** How much of the loading bar the download fills. The game's loading scene fills the rest. */
const downloadShare = 0.5;

const canvas = document.querySelector("canvas");
const running = new AbortController();
let speaker = null;

function halt(message) {
    running.abort();
    speaker?.setSilenced(true);
    curtain.showMessage(message);
}

function printErr(line) {
    line.startsWith("warning:") ? console.warn(line) : console.error(line);
}

async function download() {
    const response = await fetch("islehold.wasm");
    if (!response.ok) throw new Error(`the download failed with status ${response.status}`);
    const reader = response.body.getReader();
    const chunks = [];
    let bytes = 0;
    for (let chunk; (chunk = (await reader.read()).value); ) {
        chunks.push(chunk);
        bytes += chunk.length;
        curtain.showProgress(Math.min(bytes / moduleBytes, 1) * downloadShare);
    }
    return new Blob(chunks).arrayBuffer();
}

function play(module, gl) {
    const { signal } = running;
    const game = new module.Game(downloadShare);
    // For the console, and for tests.
    window.islehold = {
        survey: () => ({ ...JSON.parse(game.survey()), heapBytes: module.HEAPU8.length, hasSound: speaker?.isRunning }),
    };
    if (signal.aborted) return;

    const quit = () => {
        running.abort();
        game.delete();
    };
    addEventListener("pagehide", quit, { signal });
    // What the module throws leaves its memory in doubt, which must not reach the save. Others' scripts give no error.
    addEventListener("error", (event) => event.error && halt(messages.crashed), { signal });

    forwardInput(canvas, game, signal);
    runLoop(canvas, gl, game, signal);
    requestAnimationFrame(() => signal.aborted || curtain.lift());
}

async function start() {
    // The game draws the world, with depth and antialiasing, into targets of its own.
    const gl = canvas.getContext("webgl2", { alpha: false, antialias: false, depth: false });
    if (!gl) return halt(messages.noWebGl);

    const wasmBinary = await download();
    await becomeOnlyTab(() => curtain.showMessage(messages.otherTab));
    speaker = openSpeaker();
    const storage = new Storage(() => halt(messages.overtaken));
    play(await createModule({ wasmBinary, speaker, storage, printErr }), gl);
}

// A player who leaves the page, by the link to the licences say, cuts the download short, which is no fault.
let isLeaving = false;
addEventListener("pagehide", () => (isLeaving = true));
// A page that the browser kept for its back button holds a game that has quit, or a download cut short and untold.
addEventListener("pageshow", (event) => event.persisted && location.reload());

start().catch((fault) => {
    if (isLeaving) return;
    console.error(fault);
    halt(messages.failed);
});
