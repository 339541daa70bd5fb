// Turns the sprites, the chosen icons and the font into what the game loads: atlas pages with their index, the font
// and the licence notices, the web page's own pictures and the window's icon.
// Usage: node bake.mjs SPRITES_FOLDER WORK_FOLDER OUTPUT_FOLDER ICON_SVG
// The work folder holds the installed packages and the pictures of earlier runs.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

import { pack } from "./atlas.mjs";
import { notices } from "./notices.mjs";
import { encodePng } from "./png.mjs";
import { Rasterizer } from "./rasterizer.mjs";
import { readSources, readSvgFile } from "./sources.mjs";

const font = "@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf";
/** The web page draws the loading scene's picture with these before the game has come, as pictures of their own:
 * unlike their sources, those are decoded away from the page's thread, so they do not hold the start back. */
const pageSprites = ["crest", "cloud"];

/** A picture of straight RGBA, as the page's browser and the system's windows read it. */
function unpremultiplied({ width, height, pixels }) {
    const straight = Buffer.from(pixels);
    for (let index = 0; index < straight.length; index += 4) {
        const alpha = straight[index + 3];
        for (let channel = 0; channel < 3 && alpha > 0; ++channel) {
            straight[index + channel] = Math.min(255, Math.round((straight[index + channel] * 255) / alpha));
        }
    }
    return { width, height, pixels: straight };
}

function bake(spritesFolder, workFolder, outputFolder, iconFile) {
    const packages = createRequire(path.resolve(workFolder, "package.json"));
    const rasterizer = new Rasterizer(packages, path.join(workFolder, "cache"));
    const sprites = readSources(spritesFolder).map((source) => ({ ...source, picture: rasterizer.draw(source) }));
    const icon = rasterizer.draw(readSvgFile(iconFile));
    rasterizer.forgetUnused();
    const { pages, places } = pack(sprites);
    // Before the old folder goes, so that a missing notice leaves no half-baked one.
    const noticesText = notices(packages, sprites);

    fs.rmSync(outputFolder, { recursive: true, force: true });
    fs.mkdirSync(outputFolder, { recursive: true });
    const write = (name, content) => fs.writeFileSync(path.join(outputFolder, name), content);
    pages.forEach((page, index) => write(`atlas-${index}.png`, encodePng(page)));
    for (const name of pageSprites) {
        write(`page-${name}.png`, encodePng(unpremultiplied(sprites.find((sprite) => sprite.name === name).picture)));
    }
    write("window-icon.png", encodePng(unpremultiplied(icon)));
    write("font.ttf", fs.readFileSync(packages.resolve(font)));
    write("NOTICES.txt", noticesText);

    const entries = sprites.map(({ name, size, borders }) => [name, { size, borders, ...places.get(name) }]);
    write("atlas.json", JSON.stringify({ pages: pages.length, sprites: Object.fromEntries(entries) }));
}

try {
    bake(...process.argv.slice(2));
} catch (fault) {
    console.error(`error: ${fault.message}`);
    process.exit(1);
}
