/*
 * Tests the localized texts and the rich text tags. The texts follow the static
 * Language::selectlang, where 1 is English, and the tests count on starting in Russian with word
 * lengths shown. As they change both settings themselves, these have to be set afresh before each
 * test.
 */
#include "base/rich_text.h"
#include "base/unicode.h"
#include "model/support/fixtures.h"
#include "text/language.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"

namespace lt {
namespace {

using testing::HasSubstr;
using Text = LocalizationText;
using Tags = RichTagsText;
using Texts = ModelTest;

TEST_F(Texts, FollowTheLanguageAtEveryCall) {
    EXPECT_EQ(Text::index1(), "Отмена");
    EXPECT_EQ(Text::index2_11(3, 12), "3 из 12");
    EXPECT_EQ(Text::index31_1().at(3), "Трудно");
    Language::selectlang = 1;
    EXPECT_EQ(Text::index1(), "Cancel");
    EXPECT_EQ(Text::index2_11(3, 12), "3 of 12");
    EXPECT_EQ(Text::index31_1().at(3), "Hard");
}

TEST_F(Texts, PutTheirArgumentsInPlaceUntouched) {
    Language::selectlang = 1;
    // The argument looks like a placeholder of two common kinds, which shows that inserted text is
    // not searched for placeholders again.
    EXPECT_EQ(Text::index44("{0}%s"), "{0}%s game abandoned");
    EXPECT_EQ(Text::index3_8_2({"FF", "00", "7F"}), "Waiting<alpha=#FF>.<alpha=#00>.<alpha=#7F>.");
    EXPECT_THAT(Text::index14_2("1", "2", "3"), HasSubstr("muted!\n\n1Music\n2Sounds\n3Vibro\n\nDo you"));
    EXPECT_EQ(Text::index81_0("", "E"), "The letter <color=red><b>E</b></color> is inserted. Now form the word .");
}

TEST_F(Texts, ANumberOfPlayersTakesTheFormOfItsNumber) {
    EXPECT_EQ(Text::playersCount(2), "2 игрока");
    EXPECT_EQ(Text::playersCount(4), "4 игрока");
    EXPECT_EQ(Text::playersCount(5), "5 игроков");
    EXPECT_EQ(Text::playersCount(10), "10 игроков");
    // In Russian the last digit decides, so 21 goes with 1. The numbers from 11 to 14 are the
    // exception, so 12 goes with 5 and not with 2.
    EXPECT_EQ(Text::playersCount(21), "21 игрок");
    EXPECT_EQ(Text::playersCount(12), "12 игроков");
    Language::selectlang = 1;
    EXPECT_EQ(Text::playersCount(2), "2 players");
    EXPECT_EQ(Text::playersCount(10), "10 players");
}

TEST_F(Texts, TheTutorialHasTwelvePagesWithTheDemonstrationFourth) {
    for (const int language : {0, 1}) {
        Language::selectlang = language;
        const std::vector<std::string> pages = split(Text::index200_0("WORD", "L"), "<->");
        ASSERT_EQ(pages.size(), 12);
        // Pages count from zero here: this is the third, which names the word and then the letter,
        // and the next is nothing but the marker.
        EXPECT_THAT(pages[2], testing::ContainsRegex("<b>WORD</b>.*<b>L</b>"));
        EXPECT_EQ(pages[3], "<show>");
    }
}

TEST_F(Texts, TagsWrapATextAndLeaveAnEmptyOneEmpty) {
    const auto wrapped = [](std::string_view text) {
        return Tags::TagAlignCenter(Tags::TagColor(Tags::TagUnderline(Tags::TagBold(text)), "#323232", true));
    };
    EXPECT_EQ(wrapped("a"), "<align=center><color=#323232><u><b>a</b></u></color></align>");
    // The innermost tag already returns an empty text, and each one around it must pass that on.
    EXPECT_EQ(wrapped("") + Tags::TagLinkExt(""), "");
    EXPECT_EQ(Tags::TagColor("a", "red", false), "a");
}

TEST_F(Texts, AWordLinkShowsTheLengthButKeepsItOutOfTheId) {
    // The length is in letters: these five take ten bytes in UTF-8.
    EXPECT_EQ(Tags::TagLinkExt("СЛОВО"), "<link=СЛОВО>СЛОВО(5)</link>");
    configuration().showlenghtwords = false;
    EXPECT_EQ(Tags::TagLinkExt("СЛОВО"), "<link=СЛОВО>СЛОВО</link>");
}

TEST_F(Texts, NoWordBreaksOutOfItsLink) {
    configuration().showlenghtwords = false;
    // Each word holds characters of the tag syntax. It must come out whole in the plain text, and
    // what follows the link must have the default format, so that no tag within the word has taken
    // effect.
    for (const std::string word : {"a><b>", "</link><color=red>", "x>", "<", "a=b"}) {
        const RichText text = parseRichText(Tags::TagLinkExt(word) + " after");
        EXPECT_EQ(text.plain, word + " after");
        EXPECT_EQ(text.spans.back().format, TextFormat{});
    }
}

} // namespace
} // namespace lt
