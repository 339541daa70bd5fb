// Chromium as a phone that has opened build/web. Nothing here waits for a time: drawing in software can be very slow.
import { execSync } from "node:child_process";
import fs from "node:fs";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

import { serve } from "../../tools/web/server.mjs";

export const site = fileURLToPath(new URL("../../build/web", import.meta.url));
const pictures = fileURLToPath(new URL("../../build/browser-pictures", import.meta.url));
const patienceMilliseconds = 300_000;

/** Runs `use` on a new phone with empty storage, whose first tab is still blank. */
export async function withPhone(use, { density = 1, javaScript = true } = {}) {
    const server = await serve(site, "127.0.0.1", 0);
    server.unref();
    const browser = await chromium.launch({
        executablePath: process.env.CHROMIUM ?? execSync("command -v chromium").toString().trim(),
        args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-gpu-watchdog"],
        timeout: patienceMilliseconds,
    });
    try {
        const viewport = { width: 390, height: 844 };
        const phone = await browser.newContext({
            viewport,
            deviceScaleFactor: density,
            isMobile: true,
            hasTouch: true,
            javaScriptEnabled: javaScript,
        });
        phone.setDefaultTimeout(patienceMilliseconds);
        const address = `http://127.0.0.1:${server.address().port}/`;
        const newTab = async () => {
            const page = await phone.newPage();
            return new Tab(page, await phone.newCDPSession(page), address, density);
        };
        await use(await newTab(), newTab);
    } finally {
        await browser.close();
        server.close();
    }
}

class Tab {
    /** Console errors, uncaught exceptions, faults of WebGL and requests that leave the origin. */
    errors = [];
    #fingers = new Map();

    constructor(page, devtools, address, density) {
        Object.assign(this, { page, devtools, address, density });
        page.on("pageerror", (fault) => this.errors.push(String(fault.stack ?? fault)));
        page.on("console", (line) => {
            if (line.type() === "error" || line.text().includes("INVALID_")) this.errors.push(line.text());
        });
        page.on("request", (request) => request.url().startsWith(address) || this.errors.push(request.url()));
    }

    async open() {
        await this.page.goto(this.address);
    }

    /** Unlike the page's own `evaluate`, it does not count as a touch. */
    async look(expression) {
        const options = { expression, awaitPromise: true, returnByValue: true };
        const { result, exceptionDetails } = await this.devtools.send("Runtime.evaluate", options);
        if (exceptionDetails) throw new Error(`${expression}: ${result.description}`);
        return result.value;
    }

    /** Nothing until the game has started. */
    survey() {
        return this.look("window.islehold?.survey()");
    }

    /** Gives the first survey that meets the condition. */
    async until(what, condition) {
        const deadline = Date.now() + patienceMilliseconds;
        for (;;) {
            const survey = await this.survey();
            if (survey && (await condition(survey))) return survey;
            const hasHalted = /stopped|not be loaded/.test(await this.look("document.body.innerText"));
            if (hasHalted || Date.now() > deadline) {
                throw new Error(`never saw ${what}\n${JSON.stringify(survey)}\n${this.errors.join("\n")}`);
            }
            await this.look("new Promise(requestAnimationFrame)");
        }
    }

    untilText(text) {
        return this.until(`"${text}"`, ({ labels }) => labels.some((label) => label.includes(text)));
    }

    /** Gives the button's center once it has stopped moving, in the page's points. */
    async untilButton(name) {
        let last = null;
        await this.until(name, ({ buttons, seconds }) => {
            const center = buttons[name];
            if (!center || !last || Math.hypot(center[0] - last.center[0], center[1] - last.center[1]) > 10) {
                last = center && { center, seconds };
            }
            return last && seconds > last.seconds + 0.5;
        });
        return last.center.map((pixels) => pixels / this.density);
    }

    untilMessage(text) {
        return this.page.getByRole("status").getByText(text).waitFor();
    }

    /** Lets that much of the game's time pass. */
    async play(seconds) {
        const start = (await this.survey()).seconds;
        return this.until(`${seconds} s pass`, (survey) => survey.seconds >= start + seconds);
    }

    /** Puts the finger down there, or moves it there. */
    async touch(id, [x, y]) {
        const type = this.#fingers.has(id) ? "touchMove" : "touchStart";
        this.#fingers.set(id, { id, x, y });
        await this.devtools.send("Input.dispatchTouchEvent", { type, touchPoints: [...this.#fingers.values()] });
    }

    async lift(id) {
        await this.devtools.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [this.#fingers.get(id)] });
        this.#fingers.delete(id);
    }

    stored(key) {
        return this.look(`localStorage.getItem("islehold.${key}")`);
    }

    /** Leaves a PNG in build/browser-pictures, and gives its bytes. */
    picture(name) {
        fs.mkdirSync(pictures, { recursive: true });
        return this.page.screenshot({ path: `${pictures}/${name}.png` });
    }
}
