// Reads the sprites folder into descriptions: { name, where, size, borders, density, outline } with `svg` or `icon`.
import fs from "node:fs";
import path from "node:path";

export const iconSets = { emoji: "@iconify-json/fluent-emoji-flat", game: "@iconify-json/game-icons" };

const pixelsPerUnit = 2;
const iconSide = 96;
const iconOutlineShare = 0.04;
const iconKeys = ["icon", "size", "fill", "outline"];

/** Runs `work`, and names the file and entry in whatever it throws. */
export function at(where, work) {
    try {
        return work();
    } catch (fault) {
        throw new Error(`${where}: ${fault.message}`);
    }
}

function listFiles(folder) {
    return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        return entry.isDirectory() ? listFiles(file) : [file];
    });
}

function readNumbers(root, attribute, counts) {
    const text = root.match(new RegExp(`\\s${attribute}=["']([^"']*)["']`))?.[1];
    const numbers = text?.trim().split(/[\s,]+/).map(Number);
    if (numbers && (!counts.includes(numbers.length) || numbers.some(Number.isNaN))) {
        throw new Error(`${attribute}: expected ${counts.join(" or ")} numbers`);
    }
    return numbers;
}

function readSvg(svg) {
    const root = svg.match(/<svg\b[^>]*>/)?.[0] ?? "";
    const size = readNumbers(root, "viewBox", [4])?.slice(2);
    if (!size) throw new Error("expected an <svg> with a viewBox");
    const given = readNumbers(root, "data-borders", [1, 4]) ?? [0];
    const borders = given.length === 1 ? Array(4).fill(given[0]) : given;
    if (borders[0] + borders[2] > size[0] || borders[1] + borders[3] > size[1]) {
        throw new Error("data-borders: they overlap");
    }
    const density = readNumbers(root, "data-density", [1])?.[0] ?? pixelsPerUnit;
    return { svg, size, borders, density, outline: readNumbers(root, "data-outline", [1])?.[0] ?? 0 };
}

function readIcon(entry) {
    const fields = typeof entry === "string" ? { icon: entry } : entry;
    const unknown = Object.keys(fields).find((key) => !iconKeys.includes(key));
    if (unknown) throw new Error(`unknown key "${unknown}"`);
    const { icon = "", size = iconSide, fill = "#ffffff", outline = size * iconOutlineShare } = fields;
    const [set, name] = icon.split(":");
    if (!iconSets[set]) throw new Error(`expected "emoji:NAME" or "game:NAME"`);
    const colors = [fill].flat();
    if (!colors.every((color) => /^#[0-9a-f]{6}$/i.test(color))) throw new Error(`fill: expected "#rrggbb"`);
    return { icon: { set, name, colors }, size: [size, size], borders: [0, 0, 0, 0], density: pixelsPerUnit, outline };
}

function readFile(file, where) {
    const text = fs.readFileSync(file, "utf8");
    if (file.endsWith(".svg")) return [{ name: path.basename(file, ".svg"), where, ...at(where, () => readSvg(text)) }];
    if (!file.endsWith(".json")) return [];
    const entries = at(where, () => Object.entries(JSON.parse(text.replace(/^\s*\/\/.*$/gm, ""))));
    return entries.map(([name, entry]) => {
        const place = `${where}: ${name}`;
        return { name, where: place, ...at(place, () => readIcon(entry)) };
    });
}

/** One picture of its own, outside the sprites. */
export function readSvgFile(file) {
    const [source] = readFile(file, path.basename(file));
    return source;
}

export function readSources(folder) {
    const sources = new Map();
    for (const file of listFiles(folder).sort()) {
        for (const source of readFile(file, path.relative(path.dirname(folder), file))) {
            const first = sources.get(source.name);
            if (first) throw new Error(`${source.where}: the name is already used by ${first.where}`);
            sources.set(source.name, source);
        }
    }
    return [...sources.values()];
}
