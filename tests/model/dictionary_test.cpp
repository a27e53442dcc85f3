/*
 * Runs the word controller on a dictionary of a few words, so that lists, descriptions and log
 * lines can be compared exactly. PrepareDict starts a reading on a worker, and awaitDict or a
 * question about a word waits for its result. The player's changes go into a user file that holds
 * a full dictionary and is read in place of the built-in one. Several tests write that file
 * themselves to see how odd, damaged or unwritable files are handled.
 */
#include "base/files.h"
#include "model/support/fixtures.h"

#include <set>

namespace lt {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The assets have to be the first base: bases are built in the order listed, and ModelTest is
// given their path.
class Dictionary : protected SmallAssets, public ModelTest {
protected:
    Dictionary() : SmallAssets({"APE", "TAPER", "CAT", "TAPE"}), ModelTest(assets.path()) { useLanguage(1, true); }

    void loadUserFile(const std::string& content) {
        writeFileAtomically(userFile, content);
        // True asks for the user file; false reads the built-in dictionary even when a user file
        // exists.
        words.PrepareDict(true);
        words.awaitDict();
    }
    std::vector<std::string> listed() const {
        // Without waiting, the list could still be empty, because reading goes on in the
        // background.
        words.awaitDict();
        std::vector<std::string> texts;
        for (const WordList::Word& word : words.OnlyWordDict->all())
            texts.emplace_back(words.OnlyWordDict->text(word));
        return texts;
    }

    WordController& words = core.wordController;
    const fs::path userFile = dataFolder() / "userwords1.xml";
};

TEST_F(Dictionary, FollowsTheLanguageAndListsTheLongestWordsFirst) {
    // Words of equal length keep the order they were given in, so APE stays before CAT.
    EXPECT_THAT(listed(), ElementsAre("TAPER", "TAPE", "APE", "CAT"));
    // The log speaks the game's language.
    EXPECT_EQ(environment.log, "no dictionary on disk, the basic one is used\ndictionary loaded 4\nver 7\n");
    EXPECT_EQ(words.getDictWord("TAPE"), "about TAPE");
    // Descriptions are found by the exact capitals, while CheckWordInMain also takes lower case,
    // as "слон" shows below.
    EXPECT_EQ(words.getDictWord("tape"), "");

    useLanguage(0);
    EXPECT_THAT(environment.log, HasSubstr("словарь загружен 2\n"));
    EXPECT_TRUE(words.CheckWordInMain("слон"));
    EXPECT_FALSE(words.CheckWordInMain("TAPE"));
    EXPECT_EQ(words.GetAnyWordByLenght(5), "СЛОВО");
}

TEST_F(Dictionary, IsReadOnAWorkerAndOnlyTheLatestReadingIsTakenIn) {
    // Lets the worker finish and then hands its result to the game, without moving the clock on.
    const auto takeInReadings = [] {
        tasks().finishWork();
        tasks().advance(0);
    };
    environment.log.clear();
    words.PrepareDict(false);
    EXPECT_EQ(words.OnlyWordDict->all().size(), 0);
    EXPECT_EQ(words.VerFullDict.ver, 7) << "the settings show it at once";
    takeInReadings();
    EXPECT_EQ(words.OnlyWordDict->all().size(), 4) << "taken in without being asked for";
    EXPECT_EQ(environment.log, "dictionary loaded 4\nver 7\n");

    // Two readings are started, English and then Russian. Just the second may count, so the log
    // tells of one loading with 2 words, not of 4.
    words.PrepareDict(false);
    configuration().systemlanguage = 0;
    words.PrepareDict(false);
    environment.log.clear();
    takeInReadings();
    EXPECT_EQ(environment.log, "dictionary loaded 2\nver 7\n");
    EXPECT_THAT(listed(), ElementsAre("СЛОВО", "СЛОН"));
}

class DamagedDictionary : protected SmallAssets, public ModelTest {
protected:
    DamagedDictionary() : SmallAssets({"TAPE"}), ModelTest(assets.path()) {
        // The file breaks off inside a word, but its version can still be read from the first tag.
        writeFileAtomically(assets.path() / "Dictionary/words1.xml", R"(<items ver="3"><word><name>TAPE)");
        configuration().systemlanguage = 1;
    }
};

TEST_F(DamagedDictionary, IsReportedWhenItIsNeeded) {
    WordController& words = core.wordController;
    // Starting the reading does not throw. The error is kept until a word is asked for.
    words.PrepareDict(false);
    EXPECT_EQ(words.VerFullDict.ver, 3);
    EXPECT_THROW(
        {
            try {
                // The inner block checks the message and throws again, so that the outer check can
                // see the type.
                words.CheckWordInMain("TAPE");
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr("damaged asset"));
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(Dictionary, AUserFileIsTidiedAsItIsRead) {
    // Holds a version that is no number, a repeated word, a nested group, a name after its
    // description, a line break inside a name, a word without a name and one without a
    // description.
    loadUserFile("<items ver='x'><word><name>ёж</name><des>  Ёлки\nи ёж </des></word>"
                 "<group><word><name>ЁЖ</name><des>second</des></word>"
                 "<word><des>a &amp; <![CDATA[<b>]]></des><name>ice c\nream</name></word></group>"
                 "<word><des>nameless</des></word><word><name>OX</name></word></items>");
    EXPECT_THAT(listed(), ElementsAre("ICECREAM", "ЁЖ", "OX"));
    // The description comes from the first of the two entries. It is trimmed, loses its line break
    // and has ё written as е, while the word itself keeps its Ё.
    EXPECT_EQ(words.getDictWord("ЁЖ"), "Елкии еж");
    EXPECT_EQ(words.getDictWord("ICECREAM"), "a & <b>");
    // The unreadable version becomes 0 for the user dictionary, and the built-in version stays 7.
    EXPECT_EQ(words.FullDict->versdict.ver, 0);
    EXPECT_EQ(words.VerFullDict.ver, 7);

    words.PrepareDict(false);
    EXPECT_FALSE(words.CheckWordInMain("OX"));
}

TEST_F(Dictionary, ChangesGoIntoAFullCopyUntilItIsDropped) {
    // Keeps the old list alive. Changes put a new list in its place, so a search that holds this
    // one still sees four words.
    const auto before = words.OnlyWordDict;
    words.AddWord("PAPERS", "  sheets ");
    // The word exists already, so the new meaning is dropped and the log says so.
    words.AddWord("TAPE", "another meaning");
    words.RemoveWord("APE");
    words.RemoveWord("DOG");
    EXPECT_EQ(before->all().size(), 4) << "a running search keeps its own list";
    EXPECT_THAT(environment.log, HasSubstr("duplicate word TAPE\n"));
    EXPECT_THAT(readFile(userFile).value(), HasSubstr(R"(<items ver="7" date="2026-03-14T12:00:00">)"));

    // The first pass checks the words in memory, the second the same words read back from the
    // file.
    for (int start = 0; start < 2; ++start) {
        EXPECT_THAT(listed(), ElementsAre("PAPERS", "TAPER", "TAPE", "CAT"));
        EXPECT_EQ(words.getDictWord("PAPERS"), "sheets");
        EXPECT_EQ(words.getDictWord("TAPE"), "about TAPE");
        EXPECT_FALSE(words.CheckWordInMain("APE"));
        words.PrepareDict(true);
    }
    words.DropUserDict();
    EXPECT_FALSE(fs::exists(userFile));
    EXPECT_THAT(listed(), ElementsAre("TAPER", "TAPE", "APE", "CAT"));
}

TEST_F(Dictionary, AnyDescriptionSurvivesTheFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"</des></word> & \"]]> &amp; 😀", "</des></word> & \"]]> &amp; 😀"},
        {std::string("a\0b\x01z", 5), "a\uFFFDb\uFFFDz"},
        {"cut \xD0", "cut \uFFFD"},
        {"two\r\nlines", "twolines"},
        {" ", ""}};
    std::string word = "X";
    for (const auto& [typed, kept] : cases) {
        // The word grows by one letter per case, XX, XXX and so on, so none is refused as a
        // duplicate.
        words.AddWord(word += 'X', typed);
        words.PrepareDict(true);
        EXPECT_TRUE(words.CheckWordInMain(word));
        EXPECT_EQ(words.getDictWord(word), kept);
    }
}

TEST_F(Dictionary, AnUnusableUserFileLeavesTheBuiltInDictionary) {
    loadUserFile("<items/>");
    EXPECT_THAT(environment.log, HasSubstr("the user dictionary on disk is faulty"));
    EXPECT_TRUE(words.CheckWordInMain("TAPE"));

    const std::string cut = "<items><word><name>MINE</name><des>years of wo";
    loadUserFile(cut);
    EXPECT_TRUE(words.CheckWordInMain("TAPE"));
    // Adding a word writes a new user file over the broken one, so the old content must first be
    // put aside under another name.
    words.AddWord("DOG", "barks");
    EXPECT_EQ(readFile(userFile.string() + ".damaged"), cut);
}

TEST_F(Dictionary, AFailedWriteLeavesTheOldFile) {
    loadUserFile(dictionaryOf({"MINE"}));
    // A folder where the temporary file should go makes the write fail before the real file is
    // touched.
    fs::create_directory(userFile.string() + ".tmp");
    words.AddWord("DOG", "barks");
    // The word still counts in the running game, though it could not be saved.
    EXPECT_TRUE(words.CheckWordInMain("DOG"));
    EXPECT_EQ(readFile(userFile), dictionaryOf({"MINE"}));
    EXPECT_THAT(environment.log, HasSubstr("cannot write"));
}

TEST_F(Dictionary, AStartingWordOfAMissingLengthComesFromTheBuiltInDictionary) {
    loadUserFile(dictionaryOf({"MINE"}));
    EXPECT_EQ(words.GetAnyWordByLenght(4), "MINE");
    // Neither dictionary has a word of nine letters, so the result is empty.
    EXPECT_EQ(words.GetAnyWordByLenght(9), "");
    std::set<std::string> drawn;
    // With even chances, 30 draws miss one of the two words about once in 500 million runs.
    for (int draw = 0; draw < 30; ++draw)
        drawn.insert(words.GetAnyWordByLenght(3));
    EXPECT_THAT(drawn, ElementsAre("APE", "CAT"));
}

TEST_F(Dictionary, TheLettersFollowLanguageAndLayout) {
    // Just the settings are changed, with no new reading, because the letters depend on language
    // and layout and not on the loaded words.
    const auto lettersOf = [&](int language, int layout) {
        configuration().systemlanguage = language;
        configuration().keyboardlayout = layout;
        const auto [alphabet, vowels, breaks] = words.getalphabet();
        return std::tuple(alphabet, vowels, breaks);
    };
    EXPECT_EQ(lettersOf(0, 0), std::tuple("абвгдежзийклмнопрстуфхцчшщъыьэюя", "АЯУЮОЕЁЭИЫ", ""));
    // In the QWERTY layout the third text holds the letters that begin the three rows: q, a and z.
    EXPECT_EQ(lettersOf(1, 1), std::tuple("qwertyuiopasdfghjklzxcvbnm", "AEIOUY", "qaz"));
}

} // namespace
} // namespace lt
