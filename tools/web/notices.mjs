// The licence notices of what the browser's build ships, and the page that shows them on a phone.
import fs from "node:fs";
import path from "node:path";

import { desktopOnlyWorks, libraryNotice, noticeRule } from "../bake/notices.mjs";

/** The libraries that, unlike on the desktop, are shipped inside the game, and their notices from where the build
 * takes each: the fetched sources, the package of the toolchain that built it (the system's or the fetched one, which
 * keeps its copyright in the doc folder beside its root) and the system's fmt. The baked notices have those that both
 * builds carry. */
function libraryLicences(sources, emscripten) {
    return {
        "Bullet": `${sources}/bullet/LICENSE.txt`,
        "FreeType. Portions of this software are copyright The FreeType Project (www.freetype.org)": `${sources}/freetype/docs/FTL.TXT`,
        "Emscripten, with its C and C++ libraries": path.join(emscripten, "../doc/emscripten/copyright"),
        "fmt": "/usr/share/doc/libfmt-dev/copyright",
    };
}

/** The baked notices, less those of what only the desktop carries, and those of the libraries that only the browser's
 * build ships, from their sources and from the root of the toolchain that built it. */
export function noticesText(build, sources, emscripten) {
    const baked = fs
        .readFileSync(`${build}/baked/NOTICES.txt`, "utf8")
        .trim()
        .split(`\n\n${noticeRule}\n\n`)
        .filter((notice) => !desktopOnlyWorks.includes(notice.split("\n")[0]));
    const licences = Object.entries(libraryLicences(sources, emscripten));
    const libraries = licences.map(([name, file]) => libraryNotice(name, file));
    return [...baked, ...libraries].join(`\n\n${noticeRule}\n\n`) + "\n";
}

// The notices are hard-wrapped for a wide terminal, which on a phone would break each line in two. A paragraph's lines
// flow together again, except where a line was broken on purpose: after a short line, before an item of a list or a
// "Field: value" line, where the indentation changes, in a table's columns, and around a rule.
const ruleLine = /^\s*([-=_*])\1{2,}\s*$/;
const listItem = /^(\s*)(?:[-*•o]|\d+[.)]|\([a-z0-9]{1,4}\)|[a-z][.)])\s+/i;
const fieldLine = /^[A-Z][\w-]*:(\s|$)/;
const columnGap = /\S {4,}\S/;
/** A line at least this share of its paragraph's widest was wrapped only where the width ran out. */
const wrappedShare = 0.7;
/** Shorter lines were broken on purpose, however narrow their paragraph. */
const shortestWrapped = 40;
/** In the system's copyright files a lone full stop stands for a blank line. */
const blankMark = /^[ \t]+\.[ \t]*$/gm;

const escaped = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const indentOf = (line) => line.length - line.trimStart().length;
/** Where the text of a line starts, after its item's mark if it is one. */
const textColumn = (line) => listItem.exec(line)?.[0].length ?? indentOf(line);

function flowed(lines) {
    const widest = Math.max(...lines.map((line) => line.length));
    const wrapped = Math.max(shortestWrapped, wrappedShare * widest);
    const continues = (previous, line) =>
        previous.length >= wrapped &&
        [indentOf(previous), textColumn(previous)].includes(indentOf(line)) &&
        !listItem.test(line) &&
        !fieldLine.test(line) &&
        !columnGap.test(previous) &&
        !columnGap.test(line);
    const runs = [];
    lines.forEach((line, index) => {
        if (index > 0 && continues(lines[index - 1], line)) runs.at(-1).push(line);
        else runs.push([line]);
    });
    // Flowing text drops the spaces that justified it.
    const flow = (run) =>
        run.length === 1
            ? run[0]
            : " ".repeat(indentOf(run[0])) + run.map((line) => line.trim().replace(/ {2,}/g, " ")).join(" ");
    return runs.map(flow).join("\n");
}

function paragraphHtml(paragraph) {
    const pieces = [];
    let lines = [];
    const flush = () => lines.length && pieces.push(`<p>${escaped(flowed(lines))}</p>`);
    for (const line of paragraph.split("\n").map((line) => line.trimEnd())) {
        if (!ruleLine.test(line)) {
            lines.push(line);
            continue;
        }
        flush();
        lines = [];
        pieces.push("<hr>");
    }
    flush();
    return pieces.join("\n");
}

/** A work's title, its notice's first line, and the paragraphs below it, which a notice of one line has none of. */
function noticeParts(notice) {
    const [title, ...rest] = notice.replace(blankMark, "").trim().split("\n");
    if (rest.length === 0) return { title };
    return { title, paragraphs: rest.join("\n").replace(/^\s*\n/, "").split(/\n\s*\n/) };
}

/** A work's notice under a heading of its title. A notice of one line is a paragraph of its own. */
function noticeHtml({ title, paragraphs, id }) {
    if (!paragraphs) return `<p>${escaped(title)}</p>`;
    const heading = `<h2>${escaped(title)}</h2>`;
    return [`<section id="${id}">`, heading, ...paragraphs.map(paragraphHtml), "</section>"].join("\n");
}

/** A title's work without what follows it: "Emscripten, with its C and C++ libraries" is Emscripten. */
const shortName = (title) => title.split(/[.,] /)[0];

/** The works in a list that leads to their notices, which a phone would otherwise have to scroll through. */
function contentsHtml(works) {
    const items = works.map(({ title, id }) => `<li><a href="#${id}">${escaped(shortName(title))}</a></li>`);
    return ["<nav>", "<ul>", ...items, "</ul>", "</nav>"].join("\n");
}

/** The page template with its placeholder replaced by the notices, with the list of works above the first. */
export function noticesPage(template, text) {
    const notices = text.split(`\n${noticeRule}\n`).map(noticeParts);
    const works = notices.filter(({ paragraphs }) => paragraphs);
    works.forEach((work, index) => (work.id = `work-${index + 1}`));
    const html = notices.map(noticeHtml);
    if (works.length > 0) html.splice(notices.indexOf(works[0]), 0, contentsHtml(works));
    return template.replace("<!-- notices -->", () => html.join("\n"));
}
