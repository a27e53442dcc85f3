/*
 * Makes Pango layouts of one fixed em size from a font, a weight and a text. The first call hides
 * the web fonts and builds a context, which later calls share.
 */
#include "device/pictures/fonts.h"

#include <fontconfig/fontconfig.h>

namespace lt {
namespace {

/// Debian installs some fonts also in the web formats, which Fontconfig offers and Pango then cannot shape.
void hideWebFonts() {
    static constexpr FcChar8 rules[] = "<fontconfig><selectfont><rejectfont>"
                                       "<glob>*.woff</glob><glob>*.woff2</glob>"
                                       "</rejectfont></selectfont></fontconfig>";
    // This loads the configuration but no fonts yet, so the rule is in place when
    // FcConfigSetCurrent builds the font list.
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfig());
    if (config && FcConfigParseAndLoadFromMemory(config.get(), rules, FcTrue))
        FcConfigSetCurrent(config.get());
}

PangoContext* makeContext() {
    // Comes first, so that the font map finds the changed configuration.
    hideWebFonts();
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    // Hinting would fit outlines and advances to the pixels of the 64-unit em, which is wrong once
    // they are scaled to another size.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

} // namespace

TextLayout makeTextLayout(std::string_view text, const char* family, int weight) {
    static const Handle<PangoContext, g_object_unref> context(makeContext());

    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), family);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight));
    // An absolute size leaves the screen's resolution out of it.
    pango_font_description_set_absolute_size(font.get(), shapingEm * PANGO_SCALE);

    TextLayout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_auto_dir(layout.get(), FALSE);
    // The data of an empty view may be null.
    pango_layout_set_text(layout.get(), text.empty() ? "" : text.data(), static_cast<int>(text.size()));
    return layout;
}

} // namespace lt
