// What covers the canvas while the game downloads, or cannot be played: the game's own loading picture without its
// island, whose bar the game's goes on filling.
const curtain = document.querySelector("#curtain");
const track = curtain.querySelector("#track");
const loading = curtain.querySelector("#loading");
const message = curtain.querySelector('[role="status"]');

const pictures = [...curtain.querySelectorAll("img")];
Promise.allSettled([document.fonts.load("1em Islehold"), ...pictures.map((picture) => picture.decode())]).then(() =>
    curtain.classList.add("drawn"),
);

export function showProgress(share) {
    track.firstElementChild.style.width = `${share * 100}%`;
    track.setAttribute("aria-valuenow", share);
}

export function showMessage(text) {
    message.textContent = text;
    track.hidden = loading.hidden = true;
    curtain.classList.remove("lifting");
    curtain.hidden = false;
}

/** Fades out over the game's first picture. */
export function lift() {
    curtain.classList.add("lifting");
    curtain.addEventListener("transitionend", () => (curtain.hidden = curtain.classList.contains("lifting")), {
        once: true,
    });
}
