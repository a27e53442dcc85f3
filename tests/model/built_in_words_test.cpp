/*
 * Checks the Russian and English dictionaries as data rather than the code that reads them. The
 * tests run once per language, with the numbers and sample words for each given at the end. The
 * fixture chooses the language in its constructor, so a test finds the right dictionary in place.
 */
#include "base/unicode.h"
#include "model/support/fixtures.h"

#include <algorithm>

// The dictionaries as tools/dictionary has built them.
namespace lt {
namespace {

struct Expectations {
    int language;
    size_t fewestWords;
    // Several words in one string, separated by single spaces and split by the test.
    const char* present;
    const char* absent;
    /// Of one length; the robot must come to the first before the second.
    std::pair<const char*, const char*> commonAndRare;
};

// GoogleTest calls this to show the parameter in its output; without it a failure would print the
// raw bytes of the struct.
void PrintTo(const Expectations& given, std::ostream* out) {
    *out << (given.language == 0 ? "Russian" : "English");
}

class BuiltInWords : public ModelTest, public testing::WithParamInterface<Expectations> {
protected:
    BuiltInWords() { useLanguage(GetParam().language); }

    WordController& words = core.wordController;
};

TEST_P(BuiltInWords, CanAllBeTypedAndTracedAndAreAllDescribed) {
    const WordMap& map = words.FullDict->FullDict;
    // The alphabet is in lower case and the words in capitals, so it is raised first. Decoding
    // makes one element one letter, so sizes count letters, not bytes.
    const std::u32string keys = decodeUtf8(toUpper(words.getalphabet().alphabet));
    EXPECT_GE(map.size(), GetParam().fewestWords);
    for (size_t index = 0; index < map.size(); ++index) {
        const std::u32string word = decodeUtf8(map.word(index));
        // Stops at the first bad word, as one mistake in the data could otherwise report
        // thousands.
        ASSERT_TRUE(word.size() >= 2 && word.size() <= CoreConfigController::limitswordlength &&
                    word.find_first_not_of(keys) == word.npos && !map.description(index).empty())
            << map.word(index);
    }
    // A starting word is as long as the board's side, so each side needs a choice of words.
    for (const int side : options::boardSides)
        EXPECT_GE(words.OnlyWordDict->ofLength(side).size(), 15) << side;
}

TEST_P(BuiltInWords, AreDecentNounsWithTheCommonOnesFirst) {
    for (const std::string& word : split(GetParam().present, " "))
        EXPECT_TRUE(words.CheckWordInMain(word)) << word;
    for (const std::string& word : split(GetParam().absent, " "))
        EXPECT_FALSE(words.CheckWordInMain(word)) << word;

    const WordList& list = *words.OnlyWordDict;
    const auto place = [&](std::string_view text) {
        return std::ranges::find(list.all(), text, [&](const WordList::Word& word) { return list.text(word); });
    };
    const auto [common, rare] = GetParam().commonAndRare;
    // A missing common word would be at the end and fail the first part. A missing rare word would
    // pass it, hence the second part.
    EXPECT_TRUE(place(common) < place(rare) && place(rare) != list.all().end());
}

// Plurals such as CATS, names such as LONDON and other parts of speech such as QUICKLY must be
// absent, while НОЖНИЦЫ, which has no singular, must be present.
INSTANTIATE_TEST_SUITE_P(Each, BuiltInWords,
                         testing::Values(Expectations{0,
                                                      35'000,
                                                      "СЛОВО СЛОН ЕЖ КОФЕ НОЖНИЦЫ ЧАСЫ ДЕНЬГИ МОРОЖЕНОЕ ХРЕН СЕЛФИ",
                                                      "МОСКВА ИВАН БЕЖАТЬ БЫСТРО СТОЛЫ ШТАНЫЫ ВВЕК ЖОПА ШЛЮХА КАЦАП",
                                                      {"ЯЗЫК", "АЗИД"}},
                                         Expectations{1,
                                                      30'000,
                                                      "TAPER TAPE ESCORT SNATCH TACO SHRIMP COLOUR COLOR CAFE SELFIE",
                                                      "LONDON QUICKLY CATS KB LM LX MS SHIT WHORE WOP SQUAW",
                                                      {"WORK", "ANOA"}}));

} // namespace
} // namespace lt
