// Tells the game about fingers, the mouse and keys, and keeps the browser from acting on them itself.
const pointerKinds = { pointerdown: "Down", pointermove: "Move", pointerup: "Up", pointercancel: "Cancel" };
const browserGestures = ["touchstart", "touchmove", "touchend", "gesturestart", "contextmenu"];
/** A wheel's notch, as browsers measure it: in pixels, in lines, or in pages of the canvas's height. */
const notch = { pixels: 100, lines: 3 };

export function forwardInput(canvas, game, signal) {
    for (const [type, kind] of Object.entries(pointerKinds)) {
        const forward = (event) => {
            if (kind === "Down" && event.button !== 0) return;
            if (kind === "Down") canvas.setPointerCapture(event.pointerId);
            const density = canvas.width / canvas.clientWidth;
            game.point(kind, event.pointerId, event.clientX * density, event.clientY * density);
        };
        canvas.addEventListener(type, forward, { signal });
    }
    // Safari zooms and shows its magnifier whatever the style sheet says.
    for (const type of browserGestures) {
        const prevent = (event) => event.cancelable && event.preventDefault();
        canvas.addEventListener(type, prevent, { passive: false, signal });
    }

    // The wheel scrolls the game's lists, not the page, which does not move; with Ctrl held it is a touchpad's pinch.
    const turn = (event) => {
        event.preventDefault();
        if (event.ctrlKey) return;
        const density = canvas.width / canvas.clientWidth;
        const pageNotches = canvas.clientHeight / notch.pixels;
        const notches = [1 / notch.pixels, 1 / notch.lines, pageNotches][event.deltaMode];
        const [x, y] = [event.clientX * density, event.clientY * density];
        game.turnWheel(x, y, event.deltaX * notches, -event.deltaY * notches);
    };
    canvas.addEventListener("wheel", turn, { passive: false, signal });

    const press = (event) => {
        const isShortcut = event.ctrlKey || event.metaKey || event.altKey;
        if (!isShortcut && game.pressKey(event.code, event.repeat ? "Repeat" : "Press")) event.preventDefault();
    };
    addEventListener("keydown", press, { signal });
    addEventListener("keyup", (event) => game.pressKey(event.code, "Release"), { signal });
    addEventListener("blur", () => game.letGoOfEverything(), { signal });
}
