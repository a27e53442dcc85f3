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

Dict readBuiltIn(int language) {
    std::optional<Dict> dict = parseDict(readAsset(builtInName(language)));
    if (!dict)
        throw std::runtime_error("damaged asset " + assetPath(builtInName(language)).string());
    return std::move(*dict);
}

std::optional<Dict> readUserDict(int language) {
    const fs::path file = userFile(language);
    if (std::error_code error; !fs::exists(file, error)) {
        logLine(Language::localization(
            {"нет словаря на диске используется основной словарь", "no dictionary on disk, the basic one is used"}));
        return std::nullopt;
    }
    logLine(Language::localization({"загрузка словаря с диска ", "loading the dictionary from disk "}) + file.string());
    std::optional<Dict> dict = parseDict(readFile(file).value_or(""));
    if (dict && dict->FullDict.size() > 0)
        return dict;
    logWarning(
        Language::localization({"ошибка пользовательского словаря на диске", "the user dictionary on disk is faulty"}));
    // The next added word would overwrite whatever can still be rescued from it.
    if (!dict)
        moveAside(file);
    return std::nullopt;
}

std::string randomWord(const WordList& list, int length) {
    const auto words = list.ofLength(length);
    return words.empty() ? "" : std::string(list.text(words[randomInt(0, static_cast<int>(words.size()) - 1)]));
}

} // namespace

void WordController::PrepareDict(bool useUserDict) {
    userdict = useUserDict;
    _loadedLanguage = CoreConfigController::SystemLanguageForTypeGame();
    // Let go first, so that two dictionaries are never in memory together.
    OnlyWordDict = std::make_shared<WordList>();
    FullDict.reset();

    if (userdict)
        FullDict = readUserDict(_loadedLanguage);
    if (FullDict) {
        VerFullDict = parseDictVersion(readAsset(builtInName(_loadedLanguage)));
    } else {
        FullDict = readBuiltIn(_loadedLanguage);
        VerFullDict = FullDict->versdict;
    }
    OnlyWordDict = std::make_shared<WordList>(FullDict->FullDict);
    // Reading the file took twice the dictionary's own memory.
    releaseFreeMemory();
    logLine(Language::localization({"словарь загружен ", "dictionary loaded "}) +
            std::to_string(FullDict->FullDict.size()));
    logLine(fmt::format("ver {}", FullDict->versdict.ver));
}

bool WordController::CheckWordInMain(std::string_view currentword) const {
    return FullDict && FullDict->FullDict.find(toUpper(currentword));
}

std::string WordController::getDictWord(std::string_view text) const {
    const std::string_view description = FullDict ? FullDict->FullDict.find(text).value_or("") : "";
    return replaceAll(replaceAll(description, "ё", "е"), "Ё", "Е");
}

std::string WordController::GetAnyWordByLenght(int Lenght) const {
    std::string word = randomWord(*OnlyWordDict, Lenght);
    if (!word.empty())
        return word;
    return randomWord(WordList(readBuiltIn(CoreConfigController::SystemLanguageForTypeGame()).FullDict), Lenght);
}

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

WordMap& WordController::wordsToChange() {
    // A change to nothing would be written as the user's whole dictionary.
    if (!FullDict)
        PrepareDict(configuration().userdict);
    return FullDict->FullDict;
}

void WordController::storeChange() {
    OnlyWordDict = std::make_shared<WordList>(FullDict->FullDict);
    FullDict->versdict.dateTime = localNow();
    writeFileAtomically(userFile(_loadedLanguage), dictToXml(*FullDict));
    // Writing the file took twice the dictionary's own memory.
    releaseFreeMemory();
}

void WordController::DropUserDict() {
    const fs::path file = userFile(CoreConfigController::SystemLanguageForTypeGame());
    logLine(file.string());
    if (std::error_code error; !fs::remove(file, error) && error)
        logWarning(fmt::format("cannot delete {}: {}", file.string(), error.message()));
    PrepareDict(userdict);
}

WordController::Letters WordController::getalphabet() {
    const int language = CoreConfigController::SystemLanguageForTypeGame();
    const bool keyboardOrder = configuration().keyboardlayout == 1;
    letters = {.alphabet = keyboardOrder ? qwerty.at(language) : abc.at(language),
               .vowels = toUpper(vowelsLetters.at(language)),
               .breakletters = keyboardOrder ? breakLetters.at(language) : ""};
    return letters;
}

} // namespace lt
