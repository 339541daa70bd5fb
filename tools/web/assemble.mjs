// Puts the static files of the browser's game into one folder.
// Usage: node assemble.mjs PAGE_FOLDER BUILD_FOLDER LIBRARY_SOURCES OUTPUT_FOLDER
import fs from "node:fs";
import path from "node:path";

const [page, build, sources, output] = process.argv.slice(2);

// Unlike on the desktop, the libraries are shipped inside the game.
const licenses = {
    "Bullet": `${sources}/bullet/LICENSE.txt`,
    "Box2D": `${sources}/box2d/LICENSE`,
    "FreeType. Portions of this software are copyright The FreeType Project (www.freetype.org)": `${sources}/freetype/docs/FTL.TXT`,
    "Emscripten, with its C and C++ libraries": `${sources}/../emscripten/usr/share/doc/emscripten/copyright`,
    "fmt": "/usr/share/doc/libfmt-dev/copyright",
    "GLM": "/usr/share/doc/libglm-dev/copyright",
    "JSON for Modern C++": "/usr/share/doc/nlohmann-json3-dev/copyright",
};

function notices() {
    const textOf = (file) => (fs.existsSync(file) ? fs.readFileSync(file, "utf8").trim() : "");
    const libraries = Object.entries(licenses).map(([name, file]) => `${name}\n\n${textOf(file)}`);
    return [textOf(`${build}/baked/NOTICES.txt`), ...libraries].join(`\n\n${"=".repeat(80)}\n\n`) + "\n";
}

fs.rmSync(output, { recursive: true, force: true });
fs.cpSync(page, output, { recursive: true });
const shipped = ["islehold.js", "islehold.wasm", "baked/font.ttf", "baked/page-crest.png", "baked/page-cloud.png"];
for (const file of shipped) {
    fs.copyFileSync(path.join(build, file), path.join(output, path.basename(file)));
}
fs.writeFileSync(`${output}/NOTICES.txt`, notices());
// A host that compresses tells the page only the compressed length, which is no use to the progress bar.
const moduleBytes = fs.statSync(`${output}/islehold.wasm`).size;
fs.writeFileSync(`${output}/download-size.js`, `export const moduleBytes = ${moduleBytes};\n`);
