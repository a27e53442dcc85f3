/*
 * Checks pictures by rasterizing them and looking at pixels, and texts by their measures. The art
 * cache makes pictures from SVG, icons and PNG data, and the typesetter makes text blocks that are
 * pictures as well. Most text checks compare ratios or positions within one font, so they do not
 * depend on its exact glyphs. Others check that broken input is refused or does no harm, and that
 * equal requests share one object.
 */
#include "base/files.h"
#include "device/pictures/png_picture.h"
#include "scene_support/test_scene.h"

#include <gmock/gmock.h>
#include <numeric>

namespace lt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Pixels are 0xAARRGGBB, with the alpha in the top byte.
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t blue = 0xff0000ff;

std::uint32_t pixelAt(const Bitmap& bitmap, int x, int y) {
    // Rows follow one another from the top; at() throws for an index past the end.
    return bitmap.pixels.at(y * bitmap.size.x + x);
}

/// The covered area in square canvas units.
double inkOf(const Picture& picture, float scale = 1) {
    const Vec2 size = picture.size() * scale;
    const auto pixels = picture.rasterize({static_cast<int>(size.x), static_cast<int>(size.y)}).pixels;
    const auto add = [](double sum, std::uint32_t pixel) { return sum + (pixel >> 24) / 255.0; };
    // Sums the alpha and divides by the squared scale, so the result does not depend on
    // resolution. A solid 10 by 10 square at scale 3 covers 900 pixels, and 900 / 9 is 100 again.
    return std::accumulate(pixels.begin(), pixels.end(), 0.0, add) / (scale * scale);
}

struct Pictures : testing::Test, TestDevices {
    std::string pngOf(const Bitmap& bitmap) {
        // The writer only writes files, so the bytes make a detour through the data folder.
        writePng(bitmap, dataFolder() / "picture.png");
        return readFile(dataFolder() / "picture.png").value();
    }

    std::shared_ptr<const TextBlock> set(std::string text, std::optional<float> width = {}, float fontSize = 40) {
        return typesetter->typeset(
            {.text = std::move(text), .fontSize = fontSize, .color = colors::black, .width = width});
    }
};

TEST_F(Pictures, SvgStretchesOverAnyResolutionAndIsShared) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
        <rect width="10" height="10" fill="red"/><rect x="10" width="10" height="5" fill="blue"/></svg>)";
    const auto picture = art->markup(svg);
    // Width shrinks by 0.4 and height grows by 4: red fills columns 0 to 3 in full height, blue
    // columns 4 to 7 down to row 19. That leaves the lower right corner transparent.
    const Bitmap bitmap = picture->rasterize({8, 40});

    EXPECT_EQ(picture->size(), (Vec2{20, 10}));
    EXPECT_EQ(pixelAt(bitmap, 0, 39), red);
    EXPECT_EQ(pixelAt(bitmap, 7, 0), blue);
    EXPECT_EQ(pixelAt(bitmap, 7, 39), 0u);
    // Pointers are compared: the same markup gives the same picture object.
    EXPECT_EQ(art->markup(svg), picture);
}

TEST_F(Pictures, WhatIsMissingOrBrokenIsNamed) {
    EXPECT_THAT([&] { art->asset("Icons/nowhere"); }, ThrowsMessage<std::runtime_error>(HasSubstr("nowhere.svg")));
    EXPECT_THAT([&] { art->icon("no_such_thing"); }, ThrowsMessage<std::runtime_error>(HasSubstr("no_such_thing")));
    EXPECT_THROW(art->markup("<svg"), std::runtime_error);
}

TEST_F(Pictures, AnIconIsWhiteAndCentred) {
    const Bitmap stop = art->icon("stop")->rasterize({24, 24});
    // The square covers pixels 6 to 17 of 24 on the diagonal, which leaves a margin of 6 on both
    // sides.
    for (const int i : {5, 6, 17, 18})
        EXPECT_EQ(pixelAt(stop, i, i), i == 5 || i == 18 ? 0u : 0xffffffff) << i;
}

TEST_F(Pictures, PngIsDecodedAndRoundedUnlessBrokenOrHuge) {
    const std::string png = pngOf({{4, 2}, std::vector(8, red)});
    const auto picture = art->decode(png);
    ASSERT_TRUE(picture);
    const Bitmap round = art->rounded(picture)->rasterize({32, 32});
    EXPECT_EQ(picture->size(), (Vec2{4, 2}));
    // A circle of radius 16 around the centre holds (16, 2), which is about 14 away, and leaves
    // out (2, 2), about 19 away.
    EXPECT_EQ(pixelAt(round, 16, 2), red);
    EXPECT_EQ(pixelAt(round, 2, 2), 0u);

    // The last chunk of a PNG takes 12 bytes, so cutting off 20 also damages the chunk before it.
    // The picture of 5000 by 1 is intact and refused for its width alone.
    for (const std::string& bad : {std::string(), std::string("<html>There is no such avatar</html>"),
                                   png.substr(0, png.size() - 20), pngOf({{5000, 1}, std::vector(5000, red)})})
        EXPECT_FALSE(art->decode(bad));
}

TEST_F(Pictures, TextAndEmojiScaleExactly) {
    for (const char* text : {"Съешь ещё булок", "🙂"}) {
        const auto small = set(text, {}, 20);
        const auto large = set(text, {}, 60);
        // Three times the font size gives three times the width and nine times the ink. Drawing
        // the small text at scale 3 leaves its ink in canvas units the same.
        EXPECT_NEAR(large->extent().x, small->extent().x * 3, 0.01);
        EXPECT_NEAR(inkOf(*large) / inkOf(*small), 9, 0.9) << text;
        EXPECT_NEAR(inkOf(*small, 3) / inkOf(*small), 1, 0.1) << text;
    }
    // Compared as numbers, a greater pixel needs full alpha and a red of at least e0, which a
    // glyph in the black text colour cannot reach.
    EXPECT_THAT(set("🙂")->rasterize({32, 32}).pixels, testing::Contains(testing::Gt(0xffe0a000))) << "yellow";
}

TEST_F(Pictures, TagsChangeTheLook) {
    const double plain = inkOf(*set("word"));
    for (const auto weight : {FontWeight::regular, FontWeight::medium, FontWeight::semibold, FontWeight::extrabold})
        EXPECT_GT(inkOf(*typesetter->typeset({"<b>word</b>", 40, weight})),
                  inkOf(*typesetter->typeset({"word", 40, weight})) * 1.15);
    EXPECT_GT(inkOf(*set("<u>word</u>")), plain * 1.1);
    // 0x80 of 0xff is 0.502, so half the ink is expected within 2 percent of the plain amount.
    EXPECT_NEAR(inkOf(*set("<alpha=#80>word")), plain / 2, plain / 50);
    EXPECT_THAT(set("w<color=#ff0000>or</color>d")->rasterize({200, 80}).pixels,
                testing::IsSupersetOf({red, 0xff000000}));
}

TEST_F(Pictures, LinesWrapAndEachParagraphHasItsOwnAlignment) {
    const Vec2 line = set("two words")->extent();
    EXPECT_FLOAT_EQ(set("two words", line.x)->extent().y, line.y);
    // One unit less than the natural width moves the second word down without breaking it; a third
    // of the width is too narrow for a word.
    EXPECT_FLOAT_EQ(set("two words", line.x - 1)->extent().y, line.y * 2);
    EXPECT_FALSE(set("two words", line.x - 1)->brokeWord());
    EXPECT_TRUE(set("two words", line.x / 3)->brokeWord());
    EXPECT_FLOAT_EQ(
        typesetter->typeset({.text = "two words", .fontSize = 40, .width = 99, .ellipsis = true})->extent().y, line.y);

    const std::string text = "two words\n<align=right>a</align>\nb";
    // Offsets skip the tags: "two words" and its line break take 0 to 9, the a is 10, and 11 is
    // the caret behind it. With no width given, the longest line sets the right edge.
    EXPECT_NEAR(set(text)->caretAt(11).min.x, line.x, 0.1);
    EXPECT_NEAR(set(text, 500)->caretAt(11).min.x, 500, 0.1);
    // Offset 12 starts the last line, which is back at the left because the tag was closed.
    EXPECT_EQ(set(text, 500)->caretAt(12).min.x, 0);
}

TEST_F(Pictures, PositionsMapToLinksAndOffsets) {
    const auto block = set("раз\nи <link=два>два</link>");
    // Offsets count UTF-8 bytes: six for раз, one for the line break, two for и and one for the
    // space, so the link starts at 10.
    const size_t linkStart = std::string("раз\nи ").size();
    const Vec2 start = block->caretAt(linkStart).center();

    EXPECT_EQ(block->linkAt(start + Vec2{5, 0}), "два");
    // The misses lie left of the link, beyond its end, on the line above and below the text.
    for (const Vec2 miss : {Vec2{-5, 0}, Vec2{300, 0}, Vec2{5, -50}, Vec2{5, 50}})
        EXPECT_EQ(block->linkAt(start + miss), std::nullopt);
    EXPECT_EQ(block->offsetAt(start + Vec2{5, 0}), linkStart);
    // A position far outside gives the nearest offset, here the end of the text without its tags.
    EXPECT_EQ(block->offsetAt({900, 900}), std::string("раз\nи два").size());
}

TEST_F(Pictures, OddTextsAndSizesAreHarmless) {
    EXPECT_TRUE(set(" ")->inkArea().empty());
    EXPECT_FLOAT_EQ(set("")->extent().y, set("a")->extent().y);
    // Covers malformed UTF-8, an unfinished tag, control characters, mixed directions and a tag
    // character, each at negative, zero, ordinary and huge widths.
    for (const char* text : {"", "\n\n", "\xff\xd0<b><color=", "a\r\nb\u2028c\t\x01", "שלום 世界 \U000E0001"})
        for (const float width : {-5.f, 0.f, 100.f, 1e30f}) {
            const auto block = set(text, width);
            EXPECT_EQ(block->rasterize({16, 16}).pixels.size(), 256u);
            EXPECT_GT(block->caretAt(block->offsetAt({1e20f, -3})).height(), 0);
            // The result does not matter here; the call only has to return.
            block->brokeWord();
        }
}

TEST_F(Pictures, TheTextCacheKeepsWhatIsInUseAndDropsTheRest) {
    const auto held = set("held");
    const std::weak_ptr dropped = set("dropped");
    // Nothing but the cache can keep this block alive, so it shows that the cache holds on to
    // recent texts.
    EXPECT_FALSE(dropped.expired());
    // Enough new texts to push the old ones out of the cache.
    for (int i = 0; i < 1100; ++i)
        set(std::to_string(i));
    EXPECT_TRUE(dropped.expired());
    // The block is still held here, so asking for its text again must give the same object, not a
    // second one.
    EXPECT_EQ(set("held"), held);
}

} // namespace
} // namespace lt
