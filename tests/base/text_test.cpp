/*
 * Checks the text helpers: UTF-8 counting and repair, number parsing, rich text tags, dates and
 * JSON records. Inputs mix one, two and four byte characters, so that code which takes bytes for
 * letters fails. Broken input is covered as closely as good input, since each parser has its own
 * answer to it: repair, plain text or an empty optional.
 */
#include "base/clock.h"
#include "base/json.h"
#include "base/rich_text.h"
#include "base/unicode.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

TEST(Unicode, CountsLettersNotBytes) {
    EXPECT_EQ(letterCount("СЛОН😀"), 5);
    // Counts a, b, ё and Ж; spaces, the hyphen, the digit and the emoji are no letters here.
    EXPECT_EQ(alphabeticCount("ab  ё-1 😀Ж"), 4);
    EXPECT_EQ(letterRange("СЛОВО", 1, 3), "ЛОВ");
    // The last index of a four-letter word is 3, and past it the result is empty rather than an
    // error.
    EXPECT_EQ(letterAt("СЛОН", 4), "");
    EXPECT_EQ(toUpper("ёж cat"), "ЁЖ CAT");
    EXPECT_EQ(trimmed("\u00a0 да нет\n\t"), "да нет");
    // Each invalid byte becomes one U+FFFD: the overlong slash gives two, the encoded surrogate
    // three. A NUL is replaced as well, and its string needs an explicit length because a literal
    // would end there.
    const std::pair<std::string, std::string> repairs[] = {{"a\xd0", "a\uFFFD"},
                                                           {"ёж \uFFFD😀", "ёж \uFFFD😀"},
                                                           {std::string("a\0b", 3), "a\uFFFDb"},
                                                           {"\xc0\xaf/", "\uFFFD\uFFFD/"},
                                                           {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"}};
    for (const auto& [text, repaired] : repairs)
        EXPECT_EQ(validUtf8(text), repaired) << text;
}

TEST(Unicode, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(parseInt(" +7 "), 7);
    EXPECT_EQ(parseInt("-3"), -3);
    for (const char* text : {"", "+", "+-1", "1x", "1.5", "99999999999"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
}

TEST(RichText, ShowsUnknownAndBrokenTagsAsText) {
    for (const char* text : {"<i>x</i>", "a < b > c", "<b", "</b>", "<color=nope>x", "<alpha=#G0>", "<<>>", "<>"})
        EXPECT_EQ(parseRichText(text).plain, text);
}

TEST(RichText, NestedTagsRestoreTheOuterFormat) {
    const RichText text = parseRichText("<color=red>a<b><color=#0000ff><link=W>я</link></color></b>c</color>d");
    ASSERT_EQ(text.plain, "aяcd");
    ASSERT_EQ(text.spans.size(), 4u);
    // Span ends are byte offsets: "a" takes one byte and "я" two, so the second span ends at 3.
    EXPECT_EQ(text.spans[1].end, 3u);
    EXPECT_EQ(text.spans[1].format, (TextFormat{.bold = true, .color = Color::rgb(0x0000ff), .link = "W"}));
    EXPECT_EQ(text.spans[2].format, text.spans[0].format);
    EXPECT_EQ(text.spans[3].format, TextFormat{});
}

TEST(RichText, EscapedTextIsShownAsTyped) {
    for (const char* name : {"</b>x", "<lt>", "<color=red>", "a<", "<link=x"}) {
        const RichText text = parseRichText("<b>" + escapeRichText(name) + "</b>");
        EXPECT_EQ(text.plain, name);
        // A single span shows that nothing in the name closed the bold tag or opened a format of
        // its own.
        EXPECT_EQ(text.spans.size(), 1u);
    }
}

TEST(LocalTime, ReadsAndWritesDates) {
    const LocalTime time = LocalTime::parse("2024/02/29 23:59:58").value();
    EXPECT_EQ(time.hour(), 23);
    EXPECT_EQ(time.plusSeconds(2).isoText(), "2024-03-01T00:00:00");
    // This is the tick count of 1970-01-01 at midnight, so neither the half second nor the offset
    // of three hours shifts the result.
    EXPECT_EQ(LocalTime::parse("1970-01-01T00:00:00.5+03:00")->ticks, 621'355'968'000'000'000);
    EXPECT_FALSE(LocalTime::parse("2023/02/29 10:00:00"));
}

struct Sample {
    int z = 1;
    float a = 0.4f;
    std::vector<std::string> list;

    // One list of names serves both reading and writing, and its order is the order of the written
    // keys.
    void fields(auto& field) {
        field("z", z);
        field("a", a);
        field("list", list);
    }
};

TEST(Json, KeepsDeclarationOrderAndDefaults) {
    // The null for "z" and the missing "a" both leave the defaults in place, while "other" is
    // dropped.
    EXPECT_EQ(toJson(fromJson<Sample>(R"({"list":["я"],"other":1,"z":null})").value()),
              R"({"z":1,"a":0.4,"list":["я"]})");
    EXPECT_EQ(toJson(fromJson<Sample>(R"({"other":{"list":[[{"z":5}]]},"a":-2,"list":[],"z":7})").value()),
              R"({"z":7,"a":-2.0,"list":[]})")
        << "what the record does not know is passed over, whatever its shape";
}

TEST(Json, RefusesWhatDoesNotFitTheRecord) {
    // Nesting this deep is refused even under an unknown key, whose value is otherwise passed
    // over. A parser that recursed once per bracket could run out of stack here.
    const std::string deep = R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"z":1})";
    // 4294967296 is 2 to the power of 32 and too large for the int, and 1e300 is too large for the
    // float. A null is refused inside a list, though it is accepted as a field's value, and a
    // repeated key is refused also when another stands between.
    for (const char* text :
         {"", "null", "[]", "{", R"({"z":"1"})", R"({"z":4294967296})", R"({"a":1e300})", R"({"list":{}})",
          R"({"list":[null]})", R"({"z":1,"z":2})", R"({"z":1.0})", R"({"list":["a"],"a":1,"list":[]})", deep.c_str()})
        EXPECT_FALSE(fromJson<Sample>(text)) << std::string(text).substr(0, 30);
}

} // namespace
} // namespace lt
