import assert from "node:assert/strict";
import { test } from "node:test";

import { noticeRule } from "../../tools/bake/notices.mjs";
import { noticesPage } from "../../tools/web/notices.mjs";

const template = "<main>\n<!-- notices -->\n</main>";
const page = (...notices) => noticesPage(template, notices.join(`\n\n${noticeRule}\n\n`) + "\n");
const paragraphsOf = (html) => [...html.matchAll(/<p>([^]*?)<\/p>/g)].map(([, text]) => text);

test("each work's notice is a section under its name, and a notice of one line is a paragraph", () => {
    const html = page("Islehold uses the following works.", "Kite <lib>\n\nCopyright 2020 Ann", "Gull\n\nCopyright Bo");
    assert.equal((html.match(/<section>/g) ?? []).length, 2);
    assert.deepEqual([...html.matchAll(/<h2>(.*?)<\/h2>/g)].map(([, name]) => name), ["Kite &lt;lib&gt;", "Gull"]);
    assert.deepEqual(paragraphsOf(html), ["Islehold uses the following works.", "Copyright 2020 Ann", "Copyright Bo"]);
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
