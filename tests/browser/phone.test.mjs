import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { gzipSync } from "node:zlib";

import { site, withPhone } from "./phone.mjs";

const megabyte = 1_000_000;
const thumb = 1;
const finger = 2;
/** Seconds of play in which the camera goes from the menu's shot to the run's, with some to spare. */
const cameraComesDown = 1.5;

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);

test("the download is at most 4 MB", (t) => {
    const sizes = fs.readdirSync(site).map((name) => gzipSync(fs.readFileSync(`${site}/${name}`)).length);
    const bytes = sizes.reduce((sum, size) => sum + size);
    t.diagnostic(`${bytes} bytes gzipped`);
    assert.ok(bytes <= 4 * megabyte, `${bytes} bytes`);
});

test("a player walks, starts a wave with a second finger, fights, and finds the save after a reload", (t) =>
    withPhone(async (tab) => {
        await tab.open();
        const startButton = await tab.untilButton("StartWaveButton");
        const { run: { position: start }, hasSound } = await tab.survey();
        assert.equal(hasSound, false);
        await tab.picture("island");

        await tab.touch(thumb, [120, 560]);
        await tab.play(0.1);
        await tab.touch(thumb, [140, 560]);
        await tab.until("the player walk right", ({ run }) => run.position[0] > start[0] + 0.5);
        await tab.touch(finger, startButton);
        await tab.lift(finger);
        const turn = (await tab.until("the wave start", ({ run }) => run.waveActive)).run.position;
        await tab.touch(thumb, [80, 560]);
        await tab.until("the thumb still steer", ({ run }) => run.position[0] < turn[0] - 0.5);
        await tab.lift(thumb);

        await tab.until("the sound start", ({ hasSound }) => hasSound);
        const fight = await tab.until("a kill", ({ run }) => run.kills > 0);
        await tab.picture("fight");
        t.diagnostic(`${fight.heapBytes} bytes of heap`);
        assert.ok(fight.heapBytes < 256 * megabyte);
        assert.deepEqual(await tab.page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);

        // Only a returning player begins in the menu.
        await tab.page.reload();
        await tab.untilButton("BattleButton");
        await tab.picture("reloaded");
        assert.equal(JSON.parse(await tab.stored("launches")).count, 2);
        assert.deepEqual(tab.errors, []);
    }));

test("the game outlasts a hidden tab, a lost focus, a lost context and a turned phone", () =>
    withPhone(async (tab) => {
        await tab.open();
        await tab.untilButton("StartWaveButton");

        // A browser without a window never hides a tab or takes its focus by itself. Here a minute passes hidden, or
        // while another window has the focus, and 20 ms after that.
        const secondsPlayed = await tab.page.evaluate(async () => {
            const setHidden = (value) => {
                Object.defineProperty(document, "hidden", { value, configurable: true });
                document.dispatchEvent(new Event("visibilitychange"));
            };
            const ways = {
                hidden: [() => setHidden(true), () => setHidden(false)],
                blurred: [() => dispatchEvent(new Event("blur")), () => dispatchEvent(new Event("focus"))],
            };
            const realNow = performance.now.bind(performance);
            let offset = 0;
            const played = {};
            for (const [way, [leave, comeBack]] of Object.entries(ways)) {
                const [start, startSeconds] = [realNow() + offset, islehold.survey().seconds];
                leave();
                performance.now = () => start + 60_000;
                await new Promise(requestAnimationFrame);
                comeBack();
                performance.now = () => start + 60_020;
                await new Promise(requestAnimationFrame);
                offset += 60_020;
                performance.now = () => realNow() + offset;
                played[way] = islehold.survey().seconds - startSeconds;
            }
            return played;
        });
        for (const [way, seconds] of Object.entries(secondsPlayed)) {
            assert.ok(Math.abs(seconds - 0.02) < 0.001, `${seconds} s after the tab was ${way}`);
        }

        // START WAVE shows while the camera still comes down from the menu's shot, whose wider picture holds more
        // detail; the two pictures are compared once it rests.
        await tab.play(cameraComesDown);
        const before = await tab.picture("before-context-loss");
        await tab.page.evaluate(async () => {
            const canvas = document.querySelector("canvas");
            const next = (type) => new Promise((done) => canvas.addEventListener(type, () => setTimeout(done)));
            const loss = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
            await Promise.all([next("webglcontextlost"), loss.loseContext()]);
            await Promise.all([next("webglcontextrestored"), loss.restoreContext()]);
        });
        await tab.play(0.1);
        // A picture that lacks the world or the interface compresses far better.
        const after = await tab.picture("after-context-loss");
        assert.ok(after.length > before.length * 0.8, `${after.length} bytes, after ${before.length}`);

        await tab.page.setViewportSize({ width: 844, height: 390 });
        await tab.until("an upright picture between bars", ({ size }) => distance(size, [222, 390]) === 0);
        await tab.picture("turned");
        // The survey gives places on the page, not in the picture.
        const startButton = await tab.untilButton("StartWaveButton");
        assert.ok(startButton[0] > (844 - 222) / 2, `START WAVE at ${startButton}`);
        await tab.touch(finger, startButton);
        await tab.lift(finger);
        await tab.until("the wave start", ({ run }) => run.waveActive);
        assert.deepEqual(tab.errors, []);
    }));

test("the loading picture lies where the game's picture will, on a tablet, a turned phone and a very tall screen", () =>
    withPhone(async (tab) => {
        await tab.open();
        await tab.untilButton("StartWaveButton");
        // The curtain has lifted and is hidden; shown for a moment, it is laid out again.
        const loadingPicture = `(() => {
            const curtain = document.querySelector("#curtain");
            const wasHidden = curtain.hidden;
            curtain.hidden = false;
            const { x, y, width, height } = document.querySelector("#picture").getBoundingClientRect();
            curtain.hidden = wasHidden;
            return [x, y, width, height];
        })()`;
        for (const [width, height] of [[768, 1024], [844, 390], [300, 1000]]) {
            await tab.page.setViewportSize({ width, height });
            // A phone's shape, 1.75 to 2.4 times as high as wide, the nearest to the page's, as wide or as high.
            const shape = Math.min(Math.max(width / height, 1 / 2.4), 1 / 1.75);
            const isResized = ({ size: [w, h] }) => Math.abs(w / h - shape) < 0.01 && (w === width || h === height);
            const { size } = await tab.until(`the game's picture at ${width}x${height}`, isResized);
            const [x, y, w, h] = await tab.look(loadingPicture);
            const place = `${width}x${height}: the loading picture ${[x, y, w, h]}, the game's ${size}`;
            assert.ok(distance([w, h], size) <= 1, place);
            assert.ok(distance([x + w / 2, y + h / 2], [width / 2, height / 2]) <= 1, place);
        }
        assert.deepEqual(tab.errors, []);
    }));

test("the loading picture shows its crest, clouds and words together, once the last of them has come", () =>
    withPhone(async (tab) => {
        // The font comes last, as it may on a slow line, and the game's download never ends.
        const heldFonts = [];
        const fontAsked = new Promise((resolve) =>
            tab.page.route("**/font.ttf", (route) => resolve(heldFonts.push(route))),
        );
        await tab.page.route("**/islehold.wasm", () => {});
        await tab.page.goto(tab.address, { waitUntil: "commit" });
        await fontAsked;
        await tab.page.locator("#crest").evaluate((crest) => crest.decode());
        const drawn = `[...document.querySelectorAll("#crest, .cloud, h1, #loading")].map(
            (part) => getComputedStyle(part).visibility,
        )`;
        assert.deepEqual(new Set(await tab.look(drawn)), new Set(["hidden"]));

        await Promise.all(heldFonts.map((route) => route.continue()));
        await tab.page.waitForFunction(() => getComputedStyle(document.querySelector("h1")).visibility === "visible");
        assert.deepEqual(new Set(await tab.look(drawn)), new Set(["visible"]));
        assert.ok(await tab.look(`document.fonts.check("1em Islehold")`), "the font is there");
        assert.deepEqual(tab.errors, []);
    }));

test("without scripts, the loading picture still shows its crest, clouds and name, and the link to the licenses", () =>
    withPhone(
        async (tab) => {
            await tab.open();
            const shown = `[...document.querySelectorAll("#crest, .cloud, h1, a")].map(
                (part) => getComputedStyle(part).visibility,
            )`;
            assert.deepEqual(new Set(await tab.look(shown)), new Set(["visible"]));
            assert.match(await tab.look("document.body.innerText"), /needs JavaScript/);
            await tab.picture("without-javascript");
        },
        { javaScript: false },
    ));

test("at a desktop, Escape pauses a fight and goes on with it, and the wheel scrolls a list, with the focus only", () =>
    withPhone(async (tab) => {
        // A browser without a window never takes the page's focus by itself.
        const [loseTheFocus, getTheFocusBack] = ["blur", "focus"].map((type) => `dispatchEvent(new Event("${type}"))`);
        await tab.open();
        await tab.untilButton("StartWaveButton");
        // The curtain that fades as the game appears takes the way back and taps for its first moments. The press
        // that pauses is held.
        const isPaused = ({ labels }) => labels.some((label) => label.includes("Game Paused"));
        for (let survey = await tab.survey(); !isPaused(survey); survey = await tab.play(0.5)) {
            await tab.page.keyboard.up("Escape");
            await tab.page.keyboard.down("Escape");
        }
        await tab.picture("escape-paused");
        // Held through a lost focus, the key repeats when the focus comes back, and that is no new press.
        await tab.look(loseTheFocus);
        await tab.look(getTheFocusBack);
        await tab.page.keyboard.down("Escape");
        assert.ok(isPaused(await tab.play(0.5)), "a held Escape went back twice");
        await tab.page.keyboard.up("Escape");
        await tab.page.keyboard.press("Escape");
        await tab.until("the pause to end", (survey) => !isPaused(survey));

        await tab.page.reload();
        const weaponsTab = await tab.untilButton("WeaponsTabButton");
        const showsWeapons = ({ labels }) => labels.includes("Stinger");
        for (let survey = await tab.survey(); !showsWeapons(survey); survey = await tab.play(0.5)) {
            await tab.touch(finger, weaponsTab);
            await tab.lift(finger);
        }
        // Thirty notches down, over the middle of the list: first while another window has the focus.
        await tab.page.mouse.move(195, 422);
        await tab.look(loseTheFocus);
        await tab.page.mouse.wheel(0, 3000);
        await tab.look(getTheFocusBack);
        assert.ok(showsWeapons(await tab.play(0.5)), "the wheel turned a list without the focus");
        await tab.page.mouse.wheel(0, 3000);
        const { labels } = await tab.untilText("Oblivion");
        assert.ok(!labels.some((label) => label.includes("Stinger")), labels.join(", "));
        await tab.picture("wheel-scrolled");
        assert.deepEqual(tab.errors, []);
    }));

test("a damaged save is set aside and replaced by its backup", () =>
    withPhone(async (tab) => {
        const kept = { whole: 3, fraction: 0.5, text: "Ærø" };
        await tab.page.addInitScript((backup) => {
            localStorage.setItem("islehold.save", '{"whole": 4, "fra');
            localStorage.setItem("islehold.backup", JSON.stringify(backup));
        }, kept);
        await tab.open();
        await tab.until("the save set aside", () => tab.stored("save.damaged-1"));
        assert.equal(await tab.stored("save.damaged-1"), '{"whole": 4, "fra');
        const { whole, fraction, text } = JSON.parse(await tab.stored("save"));
        assert.deepEqual({ whole, fraction, text }, kept);
        assert.deepEqual(tab.errors, []);
    }));

test("a player whose browser forbids storage is told, and can play", () =>
    withPhone(async (tab) => {
        await tab.page.addInitScript(() => {
            const get = () => {
                throw new DOMException("Access is denied", "SecurityError");
            };
            Object.defineProperty(window, "localStorage", { get });
        });
        await tab.open();
        await tab.untilText("Progress can't be saved");
        await tab.untilButton("StartWaveButton");
    }));

test("a second tab waits for the first, and without locks stops it before it can overwrite anything", () =>
    withPhone(async (first, newTab) => {
        await first.open();
        await first.until("a save", () => first.stored("save"));
        const second = await newTab();
        await second.open();
        await second.untilMessage("open in another tab");
        await second.picture("second-tab");
        assert.equal(await second.survey(), undefined);
        await first.page.close();
        await second.until("the game start", () => true);

        const third = await newTab();
        await third.page.addInitScript(() => delete Navigator.prototype.locks);
        await third.open();
        await second.untilMessage("Reload this page");
        await third.until("the game start", ({ seconds }) => seconds > 0);
    }));

test("a browser without WebGL 2 is told so", () =>
    withPhone(async (tab) => {
        await tab.page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
        await tab.open();
        await tab.untilMessage("needs WebGL 2");
    }));

test("the licences tapped while the game downloads leave it without a fault", () =>
    withPhone(async (tab) => {
        // The download hangs, as on a slow line, until the page is left.
        await tab.page.route("**/islehold.wasm", () => {});
        await tab.open();
        await tab.page.getByRole("link", { name: "Licenses" }).tap();
        await tab.page.getByRole("heading", { name: "Licenses" }).waitFor();
        assert.deepEqual(tab.errors, []);
    }));

test("a page brought back by the back button after its download was cut short loads the game again", () =>
    withPhone(async (tab) => {
        const download = new Promise((resolve) => tab.page.route("**/islehold.wasm", resolve));
        await tab.open();
        // A browser that keeps the page for its back button cuts the download short as it puts it away.
        await tab.look(`dispatchEvent(new PageTransitionEvent("pagehide", { persisted: true }))`);
        await (await download).abort();
        const reloaded = tab.page.waitForEvent("load");
        await tab.look(`dispatchEvent(new PageTransitionEvent("pageshow", { persisted: true }))`);
        await reloaded;
    }));

test("the licences open from the curtain, read on the phone without zooming, and lead back to the game", () =>
    withPhone(async (tab) => {
        // Without WebGL 2 the curtain, and its link, stay.
        await tab.page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
        await tab.open();
        await tab.untilMessage("needs WebGL 2");
        await tab.page.getByRole("link", { name: "Licenses" }).tap();
        await tab.page.getByRole("heading", { name: "Licenses" }).waitFor();
        await tab.picture("licences");

        const works = ["The font Lilita One", "Bullet", "Box2D", "FreeType", "Emscripten", "fmt", "GLM", "JSON", "stb"];
        const page = await tab.look(`({
            width: innerWidth,
            scrollWidth: document.documentElement.scrollWidth,
            textPixels: Math.min(...[...document.querySelectorAll("p")].map(
                (paragraph) => parseFloat(getComputedStyle(paragraph).fontSize),
            )),
            headings: [...document.querySelectorAll("h2")].map((heading) => heading.textContent),
        })`);
        assert.equal(page.width, 390, "the page is laid out at the phone's own width");
        assert.ok(page.scrollWidth <= page.width, `${page.scrollWidth} px wide`);
        assert.ok(page.textPixels >= 14, `${page.textPixels} px text`);
        for (const work of works) assert.ok(page.headings.some((heading) => heading.startsWith(work)), work);

        await tab.page.getByRole("link", { name: "Back to the game" }).tap();
        await tab.untilMessage("needs WebGL 2");
        assert.equal(tab.page.url(), tab.address);
        assert.deepEqual(tab.errors, []);
    }));
