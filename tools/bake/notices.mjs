// The notices that the licences of the font, the icon sets and the libraries built into the game ask to be shipped with
// it.
import fs from "node:fs";

import { iconSets } from "./sources.mjs";

/** The line between two works' notices, which the browser's build also reads to split them again. */
export const noticeRule = "=".repeat(80);

/** The libraries whose code the game carries from their headers, and their copyright files: those of only headers, and
 * Box2D, whose inline functions the desktop's game takes in although it links the system's library. */
const headerLibraries = {
    "Box2D": "/usr/share/doc/libbox2d-dev/copyright",
    "GLM": "/usr/share/doc/libglm-dev/copyright",
    "JSON for Modern C++": "/usr/share/doc/nlohmann-json3-dev/copyright",
    "stb": "/usr/share/doc/libstb-dev/copyright",
    "CLI11": "/usr/share/doc/libcli11-dev/copyright",
};

/** Of those, what only the desktop's game carries: it reads its command line with it. */
export const desktopOnlyWorks = ["CLI11"];

// The icon packages name their licence but do not carry its text.
const terms = {
    emoji: `Copyright (c) Microsoft Corporation.

Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated
documentation files (the "Software"), to deal in the Software without restriction, including without limitation the
rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit
persons to whom the Software is furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or substantial portions of the
Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE
WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR
OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.`,
    game: `Icons made by Lorc, Delapouite and the other contributors to https://game-icons.net, which credits each icon.
Used under https://creativecommons.org/licenses/by/3.0/`,
};

/** A library's notice under its name, from its copyright file. Without that file the game could not be shipped, so the
 * build stops rather than leave the notice out. */
export function libraryNotice(name, file) {
    if (!fs.existsSync(file)) {
        throw new Error(`${file}: the notice of ${name} is missing; install the package that has it`);
    }
    return `${name}\n\n${fs.readFileSync(file, "utf8").trim()}`;
}

function iconNotice(packages, set, sprites) {
    const { name, author, license } = packages(`${iconSets[set]}/info.json`);
    const used = new Set(sprites.filter(({ icon }) => icon?.set === set).map(({ icon }) => icon.name));
    return [
        `${name}, by ${author.name} (${author.url})\nLicence: ${license.title} (${license.url})`,
        terms[set],
        `Cropped, and some recoloured and outlined, for this game: ${[...used].sort().join(", ")}.`,
    ].join("\n\n");
}

export function notices(packages, sprites) {
    const fontLicence = fs.readFileSync(packages.resolve("@expo-google-fonts/lilita-one/LICENSE_FONT"), "utf8");
    const sections = [
        "Islehold uses the following works.",
        `The font Lilita One\n\n${fontLicence.trim()}`,
        ...Object.keys(iconSets).map((set) => iconNotice(packages, set, sprites)),
        ...Object.entries(headerLibraries).map(([name, file]) => libraryNotice(name, file)),
    ];
    return sections.join(`\n\n${noticeRule}\n\n`) + "\n";
}
