// Turns the sprites, the chosen icons and the font into what the game loads: atlas pages with their index, the font
// and the licence notices. Usage: node bake.mjs SPRITES_FOLDER WORK_FOLDER OUTPUT_FOLDER
// The work folder holds the installed packages and the pictures of earlier runs.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

import { pack } from "./atlas.mjs";
import { notices } from "./notices.mjs";
import { encodePng } from "./png.mjs";
import { Rasterizer } from "./rasterizer.mjs";
import { readSources } from "./sources.mjs";

const font = "@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf";

function bake(spritesFolder, workFolder, outputFolder) {
    const packages = createRequire(path.resolve(workFolder, "package.json"));
    const rasterizer = new Rasterizer(packages, path.join(workFolder, "cache"));
    const sprites = readSources(spritesFolder).map((source) => ({ ...source, picture: rasterizer.draw(source) }));
    rasterizer.forgetUnused();
    const { pages, places } = pack(sprites);

    fs.rmSync(outputFolder, { recursive: true, force: true });
    fs.mkdirSync(outputFolder, { recursive: true });
    const write = (name, content) => fs.writeFileSync(path.join(outputFolder, name), content);
    pages.forEach((page, index) => write(`atlas-${index}.png`, encodePng(page)));
    write("font.ttf", fs.readFileSync(packages.resolve(font)));
    write("NOTICES.txt", notices(packages, sprites));

    const entries = sprites.map(({ name, size, borders }) => [name, { size, borders, ...places.get(name) }]);
    write("atlas.json", JSON.stringify({ pages: pages.length, sprites: Object.fromEntries(entries) }));
}

try {
    bake(...process.argv.slice(2));
} catch (fault) {
    console.error(`error: ${fault.message}`);
    process.exit(1);
}
