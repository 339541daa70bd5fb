// Runs the game while it can be seen and has not lost the focus, on a canvas that has one pixel for each of the
// display's.

/** Ends when `signal` is aborted. */
export function runLoop(canvas, gl, game, signal) {
    let request = null;
    let lastMeasures = "";
    // As in a window of its own, a game that opens without the focus is played all the same.
    let hasLostFocus = false;

    function fit() {
        const scale = (points) => Math.round(points * devicePixelRatio);
        const whole = canvas.getBoundingClientRect();
        const safe = document.querySelector("#safe-area").getBoundingClientRect();
        const size = [whole.width, whole.height].map((points) => Math.max(scale(points), 1));
        const insets = [safe.top, whole.right - safe.right, whole.bottom - safe.bottom, safe.left].map(scale);
        const measures = String([size, insets]);
        if (measures === lastMeasures) return;
        lastMeasures = measures;
        [canvas.width, canvas.height] = size;
        game.resize(...size, ...insets);
    }

    function turn() {
        request = requestAnimationFrame(turn);
        if (gl.isContextLost()) return; // Its event is still on the way.
        // Browsers disagree on which events tell of a new density or safe area, and looking costs next to nothing.
        fit();
        game.turn();
    }

    function stopOrResume() {
        const isStopped = document.hidden || hasLostFocus || gl.isContextLost();
        cancelAnimationFrame(request);
        game.setStopped(isStopped);
        if (!isStopped) request = requestAnimationFrame(turn);
    }

    function onContextLost(event) {
        event.preventDefault(); // Asks for it back.
        stopOrResume();
    }

    function onContextRestored() {
        game.rebuildGraphics();
        stopOrResume();
    }

    function followFocus(event) {
        hasLostFocus = event.type === "blur";
        stopOrResume();
    }

    document.addEventListener("visibilitychange", stopOrResume, { signal });
    addEventListener("blur", followFocus, { signal });
    addEventListener("focus", followFocus, { signal });
    canvas.addEventListener("webglcontextlost", onContextLost, { signal });
    canvas.addEventListener("webglcontextrestored", onContextRestored, { signal });
    signal.addEventListener("abort", () => cancelAnimationFrame(request));
    stopOrResume();
}
