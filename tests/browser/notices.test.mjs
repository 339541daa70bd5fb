import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { libraryNotice, noticeRule } from "../../tools/bake/notices.mjs";
import { noticesPage, noticesText } from "../../tools/web/notices.mjs";

/** The desktop's build, whose baked notices ship beside the game. */
const build = fileURLToPath(new URL("../../build", import.meta.url));
const assemble = fileURLToPath(new URL("../../tools/web/assemble.mjs", import.meta.url));
const pageFolder = fileURLToPath(new URL("../../src/app/browser/page", import.meta.url));
const titlesOf = (text) => text.split(`\n${noticeRule}\n`).map((section) => section.trim().split("\n")[0]);

const template = "<main>\n<!-- notices -->\n</main>";
const page = (...notices) => noticesPage(template, notices.join(`\n\n${noticeRule}\n\n`) + "\n");
const paragraphsOf = (html) => [...html.matchAll(/<p>([^]*?)<\/p>/g)].map(([, text]) => text);

test("each work's notice is a section under its name, and a notice of one line is a paragraph", () => {
    const html = page("Islehold uses the following works.", "Kite <lib>\n\nCopyright 2020 Ann", "Gull\n\nCopyright Bo");
    assert.equal((html.match(/<section\b/g) ?? []).length, 2);
    assert.deepEqual([...html.matchAll(/<h2>(.*?)<\/h2>/g)].map(([, name]) => name), ["Kite &lt;lib&gt;", "Gull"]);
    assert.deepEqual(paragraphsOf(html), ["Islehold uses the following works.", "Copyright 2020 Ann", "Copyright Bo"]);
});

test("a list at the top leads to each work's notice, under the work's short name", () => {
    const html = page(
        "Islehold uses the following works.",
        "Kite Icons, by Ann (https://kite.example)\n\nCopyright Ann",
        "Emscripten, with its C and C++ libraries\n\nCopyright Bo",
        "Tern. Portions of this software are copyright Cy\n\nCopyright Cy",
        "Gull\n\nCopyright Di",
    );
    const links = [...html.matchAll(/<li><a href="#([^"]+)">(.*?)<\/a><\/li>/g)].map(([, id, name]) => [id, name]);
    assert.deepEqual(links.map(([, name]) => name), ["Kite Icons", "Emscripten", "Tern", "Gull"]);
    const headings = [...html.matchAll(/<section id="([^"]+)">\n<h2>(.*?)<\/h2>/g)].map(([, id, title]) => [id, title]);
    assert.deepEqual(
        links.map(([id]) => headings.find(([target]) => target === id)?.[1]),
        headings.map(([, title]) => title),
    );
    const [opening, nav, section] = ["Islehold uses", "<nav>", "<section"].map((mark) => html.indexOf(mark));
    assert.ok(opening < nav && nav < section, "the list comes after the opening words, before the notices");
});

test("hard-wrapped lines flow together, and the breaks that mean something stay", () => {
    const cases = [
        {
            what: "a wrapped paragraph, whose justifying spaces go",
            notice: [
                "Permission is hereby granted, free of charge, to  any person obtaining",
                "a copy of this software, to deal in the Software without restriction,",
                "subject to the following conditions:",
            ],
            paragraphs: [
                "Permission is hereby granted, free of charge, to any person obtaining a copy of this software, to " +
                    "deal in the Software without restriction, subject to the following conditions:",
            ],
        },
        {
            what: "a heading above its text, and items of a list with their wrapped lines",
            notice: [
                "PREAMBLE",
                "The goals of this licence are to stimulate worldwide development of",
                "collaborative projects.",
                "1) Neither the Software nor any of its individual components, in any",
                "   version, may be sold by itself.",
                "2) Versions of the Software may be bundled with any software at all.",
            ],
            paragraphs: [
                "PREAMBLE\nThe goals of this licence are to stimulate worldwide development of collaborative " +
                    "projects.\n1) Neither the Software nor any of its individual components, in any version, may be " +
                    "sold by itself.\n2) Versions of the Software may be bundled with any software at all.",
            ],
        },
        {
            what: "fields with indented values, a table's columns, and a full stop standing for a blank line",
            notice: [
                "Files: *",
                "Copyright: 2004-2006, 2009-2010  Albert Writer and the other authors of it",
                "           1996-2010             Bea Writer <bea@example.org>",
                "License: Zlib",
                " This software is provided as it is, without any express or implied",
                " warranty.",
                " .",
                " Permission is granted to anyone.",
            ],
            paragraphs: [
                "Files: *\nCopyright: 2004-2006, 2009-2010  Albert Writer and the other authors of it\n" +
                    "           1996-2010             Bea Writer &lt;bea@example.org&gt;\nLicense: Zlib\n" +
                    " This software is provided as it is, without any express or implied warranty.",
                " Permission is granted to anyone.",
            ],
        },
        {
            what: "rules between a licence's parts",
            notice: ["-----------------------", "FONT LICENSE & TERMS", "-----------------------", "PREAMBLE"],
            paragraphs: ["FONT LICENSE &amp; TERMS", "PREAMBLE"],
            rules: 2,
        },
    ];
    for (const { what, notice, paragraphs, rules = 0 } of cases) {
        const html = page("Work", `Work\n\n${notice.join("\n")}`);
        assert.deepEqual(paragraphsOf(html).slice(1), paragraphs, what);
        assert.equal((html.match(/<hr>/g) ?? []).length, rules, what);
    }
});

test("the desktop's notices name each work built into the game once, with its copyright", () => {
    const text = fs.readFileSync(`${build}/baked/NOTICES.txt`, "utf8");
    const sections = text.split(`\n${noticeRule}\n`).map((section) => section.trim());
    const works = [
        { title: "The font Lilita One", holder: "Copyright" },
        { title: "Fluent Emoji Flat, by Microsoft Corporation", holder: "Copyright (c) Microsoft Corporation" },
        { title: "Game Icons, by GameIcons", holder: "https://creativecommons.org/licenses/by/3.0/" },
        { title: "Box2D", holder: "Erin Catto" },
        { title: "GLM", holder: "G-Truc Creation" },
        { title: "JSON for Modern C++", holder: "Niels Lohmann" },
        { title: "stb", holder: "Sean Barrett" },
        { title: "CLI11", holder: "University of Cincinnati" },
    ];
    for (const { title, holder } of works) {
        const found = sections.filter((section) => section.split("\n")[0].startsWith(title));
        assert.equal(found.length, 1, title);
        assert.ok(found[0].includes(holder), `${title} names ${holder}`);
    }
});

/** The notices of the libraries that only the browser's build carries, as it finds them: in the libraries' fetched
 * sources, and in the package of the toolchain that built it, here laid out as the system's own, whose copyright lies
 * under share/doc rather than beside the sources. fmt's is the system's. */
function withLibraryFiles(run) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "notices-"));
    const sources = path.join(folder, "sources");
    const files = {
        Bullet: `${sources}/bullet/LICENSE.txt`,
        FreeType: `${sources}/freetype/docs/FTL.TXT`,
        Emscripten: `${folder}/usr/share/doc/emscripten/copyright`,
    };
    for (const [work, file] of Object.entries(files)) {
        fs.mkdirSync(path.dirname(file), { recursive: true });
        fs.writeFileSync(file, `Copyright the ${work} authors\n`);
    }
    try {
        run({ sources, emscripten: `${folder}/usr/share/emscripten`, files });
    } finally {
        fs.rmSync(folder, { recursive: true });
    }
}

test("the browser's notices are the desktop's but CLI11's, and its own libraries' from where its build took them", () =>
    withLibraryFiles(({ sources, emscripten, files }) => {
        const sections = noticesText(build, sources, emscripten).split(`\n${noticeRule}\n`).map((text) => text.trim());
        const titles = sections.map((section) => section.split("\n")[0]);
        assert.deepEqual(titles.filter((title, index) => titles.indexOf(title) !== index), [], "listed twice");
        for (const work of ["Box2D", "GLM", "JSON for Modern C++", "stb"]) assert.ok(titles.includes(work), work);
        assert.ok(!titles.includes("CLI11"), "CLI11");
        const ownHolders = Object.keys(files).map((work) => [work, `the ${work} authors`]);
        const holders = { ...Object.fromEntries(ownHolders), fmt: "Victor Zverovich" };
        for (const [work, holder] of Object.entries(holders)) {
            const found = sections.filter((section) => section.startsWith(work));
            assert.equal(found.length, 1, work);
            assert.ok(found[0].includes(holder), `${work} names ${holder}`);
        }
    }));

test("a missing notice of a library that only the browser's build carries stops its build, naming the file", () =>
    withLibraryFiles(({ sources, emscripten, files }) => {
        for (const file of Object.values(files)) {
            fs.renameSync(file, `${file}.away`);
            assert.throws(() => noticesText(build, sources, emscripten), (fault) => fault.message.includes(file), file);
            fs.renameSync(`${file}.away`, file);
        }
    }));

test("a site whose notices are incomplete is not assembled, and the one built before stays whole", () =>
    withLibraryFiles(({ sources, emscripten, files }) => {
        const folder = path.dirname(sources);
        const webBuild = path.join(folder, "wasm");
        const built = ["islehold.js", "islehold.wasm", "font.ttf", "page-crest.png", "page-cloud.png", "NOTICES.txt"];
        for (const file of built.map((name) => (name.startsWith("islehold") ? name : `baked/${name}`))) {
            fs.mkdirSync(path.dirname(path.join(webBuild, file)), { recursive: true });
            fs.writeFileSync(path.join(webBuild, file), "Islehold uses the following works.\n");
        }
        const site = path.join(folder, "web");
        fs.mkdirSync(site);
        fs.writeFileSync(path.join(site, "notices.html"), "the notices built before");
        fs.rmSync(files.Emscripten);

        const run = spawnSync(process.execPath, [assemble, pageFolder, webBuild, sources, emscripten, site]);
        assert.notEqual(run.status, 0);
        assert.ok(run.stderr.toString().includes(files.Emscripten), run.stderr.toString());
        assert.deepEqual(fs.readdirSync(site), ["notices.html"]);
        assert.equal(fs.readFileSync(path.join(site, "notices.html"), "utf8"), "the notices built before");
    }));

test("a library's notice is its copyright file under its name, and a missing file stops the bake", () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "notices-"));
    try {
        const file = path.join(folder, "copyright");
        fs.writeFileSync(file, "\nCopyright 2020 Ann\n\n");
        assert.equal(libraryNotice("Kite", file), "Kite\n\nCopyright 2020 Ann");
        const missing = path.join(folder, "absent");
        assert.throws(() => libraryNotice("Kite", missing), (fault) => fault.message.includes(missing));
    } finally {
        fs.rmSync(folder, { recursive: true });
    }
});
