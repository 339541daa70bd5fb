import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";

import { at, iconSets } from "./sources.mjs";

const ink = [0x1d, 0x1b, 0x3a];
const namespace = 'xmlns="http://www.w3.org/2000/svg"';

/** Lays ink under the picture, reaching `reach` pixels beyond whatever is solid. */
function addOutline({ width, height, pixels }, reach) {
    const alpha = (x, y) => (x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[(y * width + x) * 4 + 3] / 255);
    const cover = new Float32Array(width * height);
    const span = Math.ceil(reach);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            if (alpha(x, y) === 0) continue;
            const isInner = Math.min(alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)) === 1;
            if (isInner) cover[y * width + x] = 1;
            else stamp(x, y, reach + alpha(x, y));
        }
    }

    function stamp(centerX, centerY, radius) {
        for (let y = Math.max(0, centerY - span); y <= Math.min(height - 1, centerY + span); ++y) {
            for (let x = Math.max(0, centerX - span); x <= Math.min(width - 1, centerX + span); ++x) {
                const share = Math.min(1, radius - Math.sqrt((x - centerX) ** 2 + (y - centerY) ** 2));
                cover[y * width + x] = Math.max(cover[y * width + x], share);
            }
        }
    }

    cover.forEach((share, index) => {
        const shown = share * (1 - pixels[index * 4 + 3] / 255);
        [...ink, 255].forEach((value, channel) => (pixels[index * 4 + channel] += Math.round(value * shown)));
    });
}

/** Draws sources into pictures of premultiplied RGBA, and keeps them in a folder so that only changes cost time. */
export class Rasterizer {
    #packages;
    #folder;
    #version;
    #used = new Set();

    constructor(packages, cacheFolder) {
        this.#packages = packages;
        this.#folder = cacheFolder;
        this.#version = fs.readFileSync(new URL(import.meta.url)) + JSON.stringify(packages("./package.json"));
        fs.mkdirSync(cacheFolder, { recursive: true });
    }

    draw(source) {
        const [width, height] = source.size.map((units) => Math.max(1, Math.round(units * source.density)));
        const key = createHash("sha1").update(this.#version).update(JSON.stringify(source)).digest("hex");
        this.#used.add(key);
        const file = path.join(this.#folder, key);
        if (fs.statSync(file, { throwIfNoEntry: false })?.size !== width * height * 4) {
            fs.writeFileSync(file, at(source.where, () => this.#render(source, width, height)));
        }
        return { width, height, pixels: fs.readFileSync(file) };
    }

    forgetUnused() {
        for (const key of fs.readdirSync(this.#folder)) {
            if (!this.#used.has(key)) fs.rmSync(path.join(this.#folder, key));
        }
    }

    #parse(svg) {
        const { Resvg } = this.#packages("@resvg/resvg-js");
        return new Resvg(svg, { font: { loadSystemFonts: false } });
    }

    #render(source, width, height) {
        const svg = (source.svg ?? this.#iconSvg(source)).replace(/<svg\b[^>]*>/, (root) =>
            root
                .replace(/\s(width|height|xmlns|preserveAspectRatio)=["'][^"']*["']/g, "")
                .replace("<svg", `<svg ${namespace} width="${width}" height="${height}" preserveAspectRatio="none"`),
        );
        const pixels = Uint8ClampedArray.from(this.#parse(svg).render().pixels);
        if (source.outline > 0) addOutline({ width, height, pixels }, source.outline * source.density);
        return pixels;
    }

    /** The icon without its set's own padding, filling the square but for the room that its outline needs. */
    #iconSvg({ icon, size: [side], outline }) {
        const set = this.#packages(`${iconSets[icon.set]}/icons.json`);
        const drawing = set.icons[icon.name];
        if (!drawing) throw new Error(`there is no icon "${icon.set}:${icon.name}"`);
        const body = drawing.body.replaceAll("currentColor", "url(#fill)");
        const svg = (viewBox, top, bottom) => `<svg ${namespace} viewBox="${viewBox}">
            <linearGradient id="fill" gradientUnits="userSpaceOnUse" x2="0" y1="${top}" y2="${bottom}">
                <stop stop-color="${icon.colors[0]}"/><stop offset="1" stop-color="${icon.colors.at(-1)}"/>
            </linearGradient>${body}</svg>`;

        const box = this.#parse(svg(`0 0 ${set.width} ${set.height}`, 0, set.height)).getBBox();
        const span = (Math.max(box.width, box.height) * side) / (side - 2 * (outline + 1));
        const [left, top] = [box.x + (box.width - span) / 2, box.y + (box.height - span) / 2];
        return svg(`${left} ${top} ${span} ${span}`, box.y, box.y + box.height);
    }
}
