// Puts the static files of the browser's game into one folder.
// Usage: node assemble.mjs PAGE_FOLDER BUILD_FOLDER LIBRARY_SOURCES EMSCRIPTEN_ROOT OUTPUT_FOLDER
import fs from "node:fs";
import path from "node:path";

import { noticesPage, noticesText } from "./notices.mjs";

const [page, build, sources, emscripten, output] = process.argv.slice(2);

// Without a notice the site could not be shipped, so the old one stays whole rather than be half replaced.
const noticesOfBuild = noticesText(build, sources, emscripten);
fs.rmSync(output, { recursive: true, force: true });
fs.cpSync(page, output, { recursive: true });
const shipped = ["islehold.js", "islehold.wasm", "baked/font.ttf", "baked/page-crest.png", "baked/page-cloud.png"];
for (const file of shipped) {
    fs.copyFileSync(path.join(build, file), path.join(output, path.basename(file)));
}
const notices = `${output}/notices.html`;
fs.writeFileSync(notices, noticesPage(fs.readFileSync(notices, "utf8"), noticesOfBuild));
// A host that compresses tells the page only the compressed length, which is no use to the progress bar.
const moduleBytes = fs.statSync(`${output}/islehold.wasm`).size;
fs.writeFileSync(`${output}/download-size.js`, `export const moduleBytes = ${moduleBytes};\n`);
