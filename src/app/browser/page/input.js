// Tells the game about fingers, the mouse and keys, and keeps the browser from acting on them itself.
const pointerKinds = { pointerdown: "Down", pointermove: "Move", pointerup: "Up", pointercancel: "Cancel" };
const browserGestures = ["touchstart", "touchmove", "touchend", "gesturestart", "contextmenu", "wheel"];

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

    const press = (event) => {
        const isShortcut = event.ctrlKey || event.metaKey || event.altKey;
        if (!isShortcut && game.pressKey(event.code, true)) event.preventDefault();
    };
    addEventListener("keydown", press, { signal });
    addEventListener("keyup", (event) => game.pressKey(event.code, false), { signal });
    addEventListener("blur", () => game.letGoOfEverything(), { signal });
}
