/*
 * Loads the word dictionary for the chosen language on a worker, answers lookups and stores the
 * user's changes. PrepareDict starts a reading and leaves its future in _reading; awaitDict,
 * called by the finished task or by the first method that needs words, moves the result into
 * FullDict and OnlyWordDict. Methods that use either one must therefore call awaitDict first, and
 * it may block until the file is read. FullDict is the copy that gets edited, and OnlyWordDict is
 * rebuilt from it after a change.
 */
#include "model/dictionary/word_controller.h"

#include "base/environment.h"
#include "base/files.h"
#include "base/log.h"
#include "base/memory.h"
#include "base/random.h"
#include "base/unicode.h"
#include "model/config/core_config_controller.h"
#include "text/language.h"

#include <fmt/core.h>
#include <fstream>
#include <stdexcept>

namespace lt {
namespace {

namespace fs = std::filesystem;

std::string builtInName(int language) {
    return fmt::format("Dictionary/words{}.xml", language);
}

fs::path userFile(int language) {
    return dataFolder() / fmt::format("userwords{}.xml", language);
}

// Throws when the asset is missing or unreadable as XML. On the worker the packaged task catches
// the exception, and awaitDict rethrows it from get().
Dict readBuiltIn(const fs::path& file) {
    std::optional<std::string> xml = readFile(file);
    if (!xml)
        throw std::runtime_error("missing asset " + file.string());
    std::optional<Dict> dict = parseDict(std::move(*xml));
    if (!dict)
        throw std::runtime_error("damaged asset " + file.string());
    return std::move(*dict);
}

/// The built-in dictionary's version, from the start of its file alone.
Dict::VerDict builtInVersion(const fs::path& file) {
    constexpr std::streamsize headBytes = 4096;
    std::ifstream stream(file, std::ios::binary);
    std::string head(headBytes, '\0');
    stream.read(head.data(), headBytes);
    // A file shorter than the buffer ends the read early, and gcount tells how much arrived; the
    // rest of the buffer would be zero bytes.
    head.resize(static_cast<size_t>(stream.gcount()));
    return parseDictVersion(head);
}

/// What the worker needs to know. It reads no settings of its own: the main thread may change them meanwhile.
struct Source {
    fs::path builtIn;
    // Empty when the user's dictionary is switched off, which makes read go straight to the
    // built-in one.
    std::optional<fs::path> user;
};

} // namespace

struct DictReading {
    // A faulty file is valid XML without a single word and stays where it is; a damaged one cannot
    // be parsed and is moved aside by takeIn.
    enum class UserFile { unused, absent, read, faulty, damaged };

    std::optional<fs::path> user;
    UserFile userFile = UserFile::unused;
    std::optional<Dict> dict;
    WordList words;
};

namespace {

using UserFile = DictReading::UserFile;

/// The user's dictionary when its file holds at least one word.
std::optional<Dict> readUserDict(const fs::path& file, UserFile& outcome) {
    // The overload with an error code does not throw, so a path that cannot be examined counts as
    // absent.
    if (std::error_code error; !fs::exists(file, error)) {
        outcome = UserFile::absent;
        return std::nullopt;
    }
    std::optional<Dict> dict = parseDict(readFile(file).value_or(""));
    outcome = !dict ? UserFile::damaged : dict->FullDict.size() > 0 ? UserFile::read : UserFile::faulty;
    return outcome == UserFile::read ? std::move(dict) : std::nullopt;
}

DictReading read(const Source& source) {
    DictReading reading{.user = source.user};
    if (source.user)
        reading.dict = readUserDict(*source.user, reading.userFile);
    if (!reading.dict)
        reading.dict = readBuiltIn(source.builtIn);
    // The list is built here on the worker, so takeIn only has to move it.
    reading.words = WordList(reading.dict->FullDict);
    // Reading the file took twice the dictionary's own memory.
    releaseFreeMemory();
    return reading;
}

std::string randomWord(const WordList& list, int length) {
    // Both bounds of the random index are inclusive, hence the minus one; an empty selection is
    // caught first, as it would give the range 0 to -1.
    const auto words = list.ofLength(length);
    return words.empty() ? "" : std::string(list.text(words[randomInt(0, static_cast<int>(words.size()) - 1)]));
}

} // namespace

void WordController::PrepareDict(bool useUserDict) {
    userdict = useUserDict;
    _loadedLanguage = CoreConfigController::SystemLanguageForTypeGame();
    // Let go first, so that two dictionaries are never in memory together.
    if (_reading)
        _reading->wait();
    _reading.reset();
    // A new empty list replaces the pointer instead of clearing the old list, so whoever still
    // shares that one keeps its words.
    OnlyWordDict = std::make_shared<WordList>();
    FullDict.reset();

    const fs::path builtIn = assetPath(builtInName(_loadedLanguage));
    // Read at once from the file's head, so the version is known before the worker has finished.
    VerFullDict = builtInVersion(builtIn);
    // A packaged_task can only be moved; holding it through a shared pointer lets the lambda that
    // runs it be copied.
    auto task = std::make_shared<std::packaged_task<DictReading()>>(
        [source = Source{builtIn, userdict ? std::optional(userFile(_loadedLanguage)) : std::nullopt}] {
            return read(source);
        });
    _reading = std::make_shared<std::future<DictReading>>(task->get_future());
    // Only the latest reading is taken in, and only while this controller lives, which owns it.
    tasks().run([task] { (*task)(); },
                [this, reading = std::weak_ptr(_reading)] {
                    // The pointer has also expired when a lookup has already taken the result in,
                    // and then nothing is left to do.
                    if (!reading.expired())
                        awaitDict();
                });
}

void WordController::awaitDict() {
    // The exchange empties _reading before get() is called, because a future yields its result
    // once. If get() throws, the failed reading is gone too, and FullDict stays empty until the
    // next PrepareDict.
    if (const auto reading = std::exchange(_reading, nullptr))
        takeIn(reading->get());
}

void WordController::takeIn(DictReading reading) {
    if (reading.userFile == UserFile::absent)
        logLine(Language::localization(
            {"нет словаря на диске используется основной словарь", "no dictionary on disk, the basic one is used"}));
    else if (reading.userFile != UserFile::unused)
        logLine(Language::localization({"загрузка словаря с диска ", "loading the dictionary from disk "}) +
                reading.user->string());
    if (reading.userFile == UserFile::faulty || reading.userFile == UserFile::damaged)
        logWarning(Language::localization(
            {"ошибка пользовательского словаря на диске", "the user dictionary on disk is faulty"}));
    // The next added word would overwrite whatever can still be rescued from it.
    if (reading.userFile == UserFile::damaged)
        moveAside(*reading.user);

    FullDict = std::move(reading.dict);
    OnlyWordDict = std::make_shared<WordList>(std::move(reading.words));
    logLine(Language::localization({"словарь загружен ", "dictionary loaded "}) +
            std::to_string(FullDict->FullDict.size()));
    logLine(fmt::format("ver {}", FullDict->versdict.ver));
}

bool WordController::CheckWordInMain(std::string_view currentword) {
    awaitDict();
    // Only the case is adapted; unlike dictKey, this leaves blanks in the word.
    return FullDict && FullDict->FullDict.find(toUpper(currentword));
}

// Looks the text up exactly as given, so it must already be in the upper-case form of the keys. An
// unknown word and one without a description both give an empty string.
std::string WordController::getDictWord(std::string_view text) {
    awaitDict();
    const std::string_view description = FullDict ? FullDict->FullDict.find(text).value_or("") : "";
    return replaceAll(replaceAll(description, "ё", "е"), "Ё", "Е");
}

std::string WordController::GetAnyWordByLenght(int Lenght) {
    awaitDict();
    std::string word = randomWord(*OnlyWordDict, Lenght);
    if (!word.empty())
        return word;
    const int language = CoreConfigController::SystemLanguageForTypeGame();
    // A small user dictionary may lack this length, so the built-in file is read again, on the
    // calling thread. The temporary list lasts until the statement ends, which suffices because
    // randomWord returns a copy. The answer is still empty if no word fits.
    return randomWord(WordList(readBuiltIn(assetPath(builtInName(language))).FullDict), Lenght);
}

// The word is reduced to its key, so " cat" becomes "CAT", and one with nothing left is ignored. A
// duplicate is logged, but the file is written all the same.
void WordController::AddWord(std::string_view word, std::string_view dict) {
    logLine(fmt::format("{} {}", word, dict));
    const std::string key = dictKey(storableInXml(word));
    if (key.empty())
        return;
    if (!wordsToChange().add(key, storableInXml(trimmed(dict))))
        logLine(Language::localization({"дубликат слова ", "duplicate word "}) + key);
    storeChange();
}

void WordController::RemoveWord(std::string_view word) {
    wordsToChange().remove(word);
    storeChange();
}

// The reference points into FullDict and is good only until PrepareDict or takeIn replaces it. If
// the reading fails, awaitDict throws, so the final dereference is not reached with an empty
// FullDict.
WordMap& WordController::wordsToChange() {
    awaitDict();
    // A change to nothing would be written as the user's whole dictionary.
    if (!FullDict) {
        PrepareDict(configuration().userdict);
        awaitDict();
    }
    return FullDict->FullDict;
}

// Writes the whole dictionary, not just the change: after an edit to the built-in one, the user's
// file holds all its words as well.
void WordController::storeChange() {
    OnlyWordDict = std::make_shared<WordList>(FullDict->FullDict);
    FullDict->versdict.dateTime = localNow();
    // Uses the language that was loaded, not the one set now, since the setting may have changed
    // since and the words would land in the wrong file.
    writeFileAtomically(userFile(_loadedLanguage), dictToXml(*FullDict));
    // Writing the file took twice the dictionary's own memory.
    releaseFreeMemory();
}

void WordController::DropUserDict() {
    const fs::path file = userFile(CoreConfigController::SystemLanguageForTypeGame());
    logLine(file.string());
    // remove also answers false when there was no file; only a real error is worth a warning.
    if (std::error_code error; !fs::remove(file, error) && error)
        logWarning(fmt::format("cannot delete {}: {}", file.string(), error.message()));
    // With the file gone, the reading falls back to the built-in dictionary even while userdict is
    // on.
    PrepareDict(userdict);
}

// The language indexes each table through at(), so a language without an entry throws. Row breaks
// are supplied only for the keyboard order, and the result is both kept in letters and returned.
WordController::Letters WordController::getalphabet() {
    const int language = CoreConfigController::SystemLanguageForTypeGame();
    const bool keyboardOrder = configuration().keyboardlayout == 1;
    letters = {.alphabet = keyboardOrder ? qwerty.at(language) : abc.at(language),
               .vowels = toUpper(vowelsLetters.at(language)),
               .breakletters = keyboardOrder ? breakLetters.at(language) : ""};
    return letters;
}

} // namespace lt
