/*
 * Opens one baked font file and answers from it with glyph measures, kerning and outlines, all in
 * ems. FreeType gives metrics and outlines, stb_truetype the kerning, and both read the same
 * bytes, which the face holds on to. The constructor measures every character the font maps, so a
 * later lookup is a mere map search, while an outline is walked afresh for each request, with the
 * pen gathering its edges.
 */
#include "engine/render/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/assets/AssetValue.h"
#include "platform/Files.h"

namespace {

constexpr int edgesPerCurve = 6;

/// Follows an outline as FreeType walks along it.
struct Pen {
    float unitsPerEm = 1;
    Vec2 at;
    std::vector<Font::Edge> edges;

    Vec2 ToEms(const FT_Vector* point) const { return Vec2(point->x, point->y) / unitsPerEm; }

    void LineTo(Vec2 point) {
        // An edge without length is left out, since whoever measures the distance to an edge
        // divides by its squared length.
        if (point != at) edges.push_back({at, point});
        at = point;
    }

    static int Move(const FT_Vector* to, void* user) {
        auto& pen = *static_cast<Pen*>(user);
        // Starts a new contour without drawing: FreeType has already closed the one before with a
        // line to its start.
        pen.at = pen.ToEms(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        auto& pen = *static_cast<Pen*>(user);
        pen.LineTo(pen.ToEms(to));
        return 0;
    }

    static int Curve(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& pen = *static_cast<Pen*>(user);
        const Vec2 start = pen.at, pull = pen.ToEms(control), end = pen.ToEms(to);
        for (int step = 1; step < edgesPerCurve; ++step) {
            const float t = static_cast<float>(step) / edgesPerCurve;
            // Blends twice along the control polygon. From (0, 0) by (1, 2) to (2, 0), step 3 has
            // t = 0.5, blends to (0.5, 1) and (1.5, 1), and so adds the point (1, 1).
            pen.LineTo(Lerp(Lerp(start, pull, t), Lerp(pull, end, t), t));
        }
        // The exact end, not a computed one, so that contours close without a gap from rounding.
        pen.LineTo(end);
        return 0;
    }
};

}  // namespace

struct Font::Face {
    // Both libraries keep pointers into these bytes, so they must neither change nor move while
    // the face lives.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    /// FreeType does not read the table in which this font keeps its kerning.
    stbtt_fontinfo kerning{};

    // This also frees the face that was opened from the library.
    ~Face() { FT_Done_FreeType(library); }

    bool Open(std::string content) {
        bytes = std::move(content);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        return FT_Init_FreeType(&library) == 0 &&
               FT_New_Memory_Face(library, data, std::ssize(bytes), 0, &handle) == 0 &&
               stbtt_InitFont(&kerning, data, 0);
    }

    float UnitsPerEm() const { return handle->units_per_EM; }

    FT_GlyphSlot Load(unsigned index) const {
        // Gives plain font units. The glyph slot is reused, so a result must be read before the
        // next load.
        FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE);
        return handle->glyph;
    }

    Glyph Measure(unsigned index) const {
        const FT_Glyph_Metrics& metrics = Load(index)->metrics;
        // The bearing is the top edge, so the height is taken off to get the bottom: 700 - 720 =
        // -20 units, or -0.02 em at 1000 units per em.
        const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
        const Vec2 size(metrics.width, metrics.height);
        const float advance = static_cast<float>(metrics.horiAdvance) / UnitsPerEm();
        return {index, advance, {corner / UnitsPerEm(), (corner + size) / UnitsPerEm()}};
    }
};

const Font& Font::Get() {
    static const Font font;
    return font;
}

Font::Font() : face(std::make_unique<Face>()) {
    const std::string file = (files::ProgramFolder() / "baked" / "font.ttf").string();
    if (!face->Open(files::Read(file).value_or(""))) throw AssetError(file + ": cannot be read");
    FT_UInt index = 0;
    for (FT_ULong code = FT_Get_First_Char(face->handle, &index); index != 0;
         code = FT_Get_Next_Char(face->handle, code, &index)) {
        glyphs[code] = face->Measure(index);
    }
}

// Defined here because the face is an incomplete type in the header.
Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t code) const {
    const auto found = glyphs.find(code);
    // The font must map the question mark itself, or `at` throws.
    return found != glyphs.end() ? found->second : glyphs.at(U'?');
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    const int units = stbtt_GetGlyphKernAdvance(&face->kerning, ToInt(left.index), ToInt(right.index));
    return static_cast<float>(units) / face->UnitsPerEm();
}

std::vector<Font::Edge> Font::Outline(const Glyph& glyph) const {
    // TrueType has no cubic curves.
    const FT_Outline_Funcs steps{.move_to = Pen::Move, .line_to = Pen::Line, .conic_to = Pen::Curve};
    Pen pen{face->UnitsPerEm()};
    FT_Outline_Decompose(&face->Load(glyph.index)->outline, &steps, &pen);
    return std::move(pen.edges);
}
