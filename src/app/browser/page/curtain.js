// What covers the canvas while the game downloads, or cannot be played.
const curtain = document.querySelector("#curtain");
const bar = curtain.querySelector("progress");
const message = curtain.querySelector("p");

export function showProgress(share) {
    bar.value = share;
}

export function showMessage(text) {
    message.textContent = text;
    bar.hidden = true;
    curtain.hidden = false;
}

export function lift() {
    curtain.hidden = true;
}
