import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { libraryNotice, noticeRule } from "../../tools/bake/notices.mjs";
import { noticesPage, noticesText } from "../../tools/web/notices.mjs";

/** The desktop's build, whose baked notices ship beside the game. */
const build = fileURLToPath(new URL("../../build", import.meta.url));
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

test("the browser's notices are the desktop's but CLI11's, and those of the libraries that only it carries", () => {
    const titles = titlesOf(noticesText(build, os.tmpdir()));
    assert.deepEqual(titles.filter((title, index) => titles.indexOf(title) !== index), [], "listed twice");
    for (const work of ["GLM", "JSON for Modern C++", "stb", "Bullet", "fmt"]) assert.ok(titles.includes(work), work);
    assert.ok(!titles.includes("CLI11"), "CLI11");
});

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
