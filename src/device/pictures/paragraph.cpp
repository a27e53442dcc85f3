/*
 * Shapes one paragraph with Pango and answers questions about it in the block's units and byte
 * offsets. The constructor shapes and wraps the text, place then fixes its origin, and positions
 * are right only after that. Pango's units are turned into canvas units through _unit, its byte
 * indices into the text's through _begin. Drawing goes run by run with Cairo and takes the look
 * from the text's spans, while the attributes given to Pango choose the bold weight and split the
 * runs.
 */
#include "device/pictures/paragraph.h"

#include <hb-ot.h>

namespace lt {
namespace {

// These are in units of the 64-unit em, into which draw scales the canvas. At font size 16 the
// scale is 0.25, so the underline starts 7.04 * 0.25 = 1.76 below the baseline.
constexpr double underlineDrop = shapingEm * 0.11;
constexpr double underlineThickness = shapingEm * 0.06;
constexpr double thickening = shapingEm * 0.03;

using Attributes = Handle<PangoAttrList, pango_attr_list_unref>;

// Bold stands out by going one step further: regular text turns bold, and heavier text extrabold.
int boldWeight(FontWeight weight) {
    return static_cast<int>(weight == FontWeight::regular ? FontWeight::bold : FontWeight::extrabold);
}

/// Pango ends a run wherever one of these changes, so a run never straddles two looks.
void addFormat(PangoAttrList* list, const TextFormat& format, const TextRequest& request, size_t begin, size_t end) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(begin);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(list, attribute);
    };
    const auto wide = [](float part) { return static_cast<guint16>(std::clamp(part, 0.f, 1.f) * 65535); };
    const Color color = format.color.value_or(request.color);
    // drawRun takes its colours from the format; here they serve to end a run where the colour
    // changes.
    add(pango_attr_foreground_new(wide(color.r), wide(color.g), wide(color.b)));
    add(pango_attr_foreground_alpha_new(wide(color.a * format.alpha)));
    if (format.underline)
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (format.bold)
        add(pango_attr_weight_new(static_cast<PangoWeight>(boldWeight(request.weight))));
}

Attributes attributesOf(const RichText& text, size_t begin, size_t end, const TextRequest& request) {
    Attributes list(pango_attr_list_new());
    // Pango would otherwise show a hyphen where it breaks a word. An attribute without set indices
    // covers the whole text.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(FALSE));
    // In a word game every letter stands by itself.
    pango_attr_list_insert(list.get(), pango_attr_font_features_new("liga=0"));
    // Spans count bytes of the whole text, Pango those of the paragraph. A span from 3 to 9 in a
    // paragraph from 5 to 12 becomes 0 to 4.
    for (const RichText::Span& span : text.spans)
        if (span.begin < end && span.end > begin)
            addFormat(list.get(), span.format, request, std::max(span.begin, begin) - begin,
                      std::min(span.end, end) - begin);
    return list;
}

int toPango(float canvasUnits, float unit) {
    // Converting a float that does not fit into an int is undefined, hence the limits. At font
    // size 16, a width of 100 becomes 409600.
    return static_cast<int>(std::clamp(canvasUnits / unit, -1e9f, 1e9f));
}

bool isInColor(const PangoGlyphItem& run) {
    if (!run.item->analysis.font)
        return false;
    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(run.item->analysis.font));
    // Bitmap or layered glyphs have colours that an outline would lose. The question is put to the
    // font, not to the single glyph.
    return hb_ot_color_has_png(face) || hb_ot_color_has_layers(face);
}

/// Letters are filled as outlines, since Cairo would round the place of each glyph to a whole pixel and space them
/// unevenly.
void drawLetters(cairo_t* cairo, const PangoGlyphItem& run, bool thickened) {
    // Both ways of drawing start from the current point.
    cairo_move_to(cairo, 0, 0);
    if (isInColor(run)) {
        pango_cairo_show_glyph_string(cairo, run.item->analysis.font, run.glyphs);
        return;
    }
    pango_cairo_glyph_string_path(cairo, run.item->analysis.font, run.glyphs);
    if (thickened) {
        // Half of the stroke lies outside the outline, so letters grow by 0.96 of the em's 64
        // units on each side. The path is preserved for the fill that follows.
        cairo_set_line_width(cairo, thickening);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
}

/// From the origin, on the baseline.
void drawRun(cairo_t* cairo, const PangoGlyphItem& run, const TextFormat& format, Color color, bool thickened) {
    const float alpha = color.a * format.alpha;
    // Stroke, fill and underline overlap, and overlaps would show if each were translucent. They
    // are drawn opaque into a group, which is then painted once with the alpha; this fades
    // coloured glyphs too.
    if (alpha < 1)
        cairo_push_group(cairo);
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
    drawLetters(cairo, run, thickened);
    if (format.underline) {
        const double width = pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
        cairo_rectangle(cairo, 0, underlineDrop, width, underlineThickness);
        cairo_fill(cairo);
    }
    if (alpha < 1) {
        cairo_pop_group_to_source(cairo);
        cairo_paint_with_alpha(cairo, alpha);
    }
}

} // namespace

TextFormat formatAt(const RichText& text, size_t offset) {
    if (text.spans.empty())
        return {};
    // Needs the spans in the order of their ends. With ends at 3 and 8, byte 2 is in the first
    // span and byte 3 in the second.
    const auto span = std::ranges::upper_bound(text.spans, offset, {}, &RichText::Span::end);
    return (span == text.spans.end() ? text.spans.back() : *span).format;
}

// The first byte's format decides the alignment of the whole paragraph. The font size is at least
// 1, so that toPango never divides by zero.
Paragraph::Paragraph(const RichText& text, size_t begin, size_t end, const TextRequest& request)
    : _layout(makeTextLayout(std::string_view(text.plain).substr(begin, end - begin), "Manrope",
                             static_cast<int>(request.weight))),
      _begin(begin), _end(end), _align(formatAt(text, begin).align.value_or(request.align)),
      _unit(std::max(request.fontSize, 1.f) / (shapingEm * PANGO_SCALE)), _heavy(request.weight >= FontWeight::bold) {
    pango_layout_set_attributes(_layout.get(), attributesOf(text, begin, end, request).get());
    // Without a width nothing wraps, and place does the aligning instead.
    if (!request.width)
        return;
    static constexpr PangoAlignment alignments[]{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    // The slack lets a line fit into its own measured width, whatever the rounding on the way.
    constexpr float slack = 0.01f;
    // Pango reads a width of -1 as none at all, so a negative one is raised to 0.
    pango_layout_set_width(_layout.get(), toPango(std::max(*request.width, 0.f) + slack, _unit));
    // The table must keep the order of TextAlign, whose values place also uses as numbers.
    pango_layout_set_alignment(_layout.get(), alignments[static_cast<int>(_align)]);
    // A word is broken between letters only when it does not fit on a line by itself.
    pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
    // With no height set, an ellipsis keeps the paragraph to a single line.
    pango_layout_set_ellipsize(_layout.get(), request.ellipsis ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
}

Vec2 Paragraph::extent() const {
    PangoRectangle logical;
    pango_layout_get_extents(_layout.get(), nullptr, &logical);
    return Vec2{static_cast<float>(logical.width), static_cast<float>(logical.height)} * _unit;
}

void Paragraph::place(float top, float spareWidth) {
    // The values 0, 1 and 2 for left, centre and right turn a spare width of 30 into a shift of 0,
    // 15 or 30.
    _origin = {spareWidth * static_cast<float>(_align) / 2, top};
}

Rect Paragraph::toBlock(const PangoRectangle& rect) const {
    const Vec2 min = _origin + Vec2{static_cast<float>(rect.x), static_cast<float>(rect.y)} * _unit;
    return {min, min + Vec2{static_cast<float>(rect.width), static_cast<float>(rect.height)} * _unit};
}

Rect Paragraph::inkArea() const {
    PangoRectangle ink;
    pango_layout_get_extents(_layout.get(), &ink, nullptr);
    return toBlock(ink);
}

bool Paragraph::brokeWord() const {
    const char* text = pango_layout_get_text(_layout.get());
    int count = 0;
    const PangoLogAttr* letters = pango_layout_get_log_attrs_readonly(_layout.get(), &count);
    // Starts at the second line, since the first begins no break.
    for (const GSList* item = pango_layout_get_lines_readonly(_layout.get())->next; item; item = item->next) {
        const int start = static_cast<const PangoLayoutLine*>(item->data)->start_index;
        // Pango's marks count characters while a line's start counts bytes, hence the conversion.
        // A line that starts where no break is allowed was cut within a word: "cdefgh" set as
        // "cde" and "fgh" is found at the "f".
        if (!letters[g_utf8_pointer_to_offset(text, text + start)].is_line_break)
            return true;
    }
    return false;
}

Paragraph::Hit Paragraph::hit(Vec2 position) const {
    const Vec2 local = position - _origin;
    Hit found;
    // Outside the text Pango returns false but still gives the nearest index, which offsetAt uses
    // and letterAt turns down.
    found.inside = pango_layout_xy_to_index(_layout.get(), toPango(local.x, _unit), toPango(local.y, _unit),
                                            &found.index, &found.trailing);
    return found;
}

std::optional<size_t> Paragraph::letterAt(Vec2 position) const {
    const Hit found = hit(position);
    return found.inside ? std::optional(_begin + found.index) : std::nullopt;
}

size_t Paragraph::offsetAt(Vec2 position) const {
    const Hit found = hit(position);
    const char* text = pango_layout_get_text(_layout.get());
    // The trailing part counts characters, not bytes. In a paragraph that begins at 10, a click on
    // the right half of a leading two-byte "é" gives index 0 and trailing 1, thus offset 12.
    return _begin + (g_utf8_offset_to_pointer(text + found.index, found.trailing) - text);
}

Rect Paragraph::caretAt(size_t offset) const {
    PangoRectangle caret;
    // Clamping keeps an offset past the text within the paragraph, at its end. The rectangle has
    // the line's height but no width.
    pango_layout_get_cursor_pos(_layout.get(), static_cast<int>(std::clamp(offset, _begin, _end) - _begin), &caret,
                                nullptr);
    return toBlock(caret);
}

void Paragraph::draw(cairo_t* cairo, const RichText& text, Color color) const {
    const Handle<PangoLayoutIter, pango_layout_iter_free> cursor(pango_layout_get_iter(_layout.get()));
    do {
        // Pango ends each line with an empty run. The continue still evaluates the loop's
        // condition, so the iterator moves on.
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(cursor.get());
        if (!run)
            continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(cursor.get(), nullptr, &logical);
        // Takes x from the run but y from the baseline, where drawRun expects its origin.
        const Vec2 start = toBlock({logical.x, pango_layout_iter_get_baseline(cursor.get()), 0, 0}).min;
        // One lookup does for the whole run, as runs end where the look changes. The item's offset
        // counts from the paragraph's start.
        const TextFormat format = formatAt(text, _begin + run->item->offset);

        cairo_save(cairo);
        cairo_translate(cairo, start.x, start.y);
        // Equals the font size over 64, so glyphs shaped at the one em come out at the size asked
        // for.
        cairo_scale(cairo, _unit * PANGO_SCALE, _unit * PANGO_SCALE);
        drawRun(cairo, *run, format, format.color.value_or(color), format.bold && _heavy);
        cairo_restore(cairo);
    } while (pango_layout_iter_next_run(cursor.get()));
}

} // namespace lt
