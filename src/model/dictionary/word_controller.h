#pragma once

#include "model/dictionary/dict.h"
#include "model/dictionary/word_list.h"

#include <array>
#include <future>
#include <memory>

namespace lt {

/// What a worker reads for `WordController::PrepareDict`.
struct DictReading;

/// The dictionary of the configured language, and the letters of both. The user's dictionary is a full copy with the
/// user's changes; while it is switched on it replaces the built-in one.
class WordController {
public:
    using Dict = lt::Dict;

    struct Letters {
        std::string alphabet;     ///< the keys in order, in lower case
        std::string vowels;       ///< in upper case
        std::string breakletters; ///< the letters that begin a row; empty for the alphabetical layout
    };

    // By language.
    static constexpr std::array abc{"абвгдежзийклмнопрстуфхцчшщъыьэюя", "abcdefghijklmnopqrstuvwxyz"};
    static constexpr std::array qwerty{"йцукенгшщзхфывапролджэячсмитьбюъ", "qwertyuiopasdfghjklzxcvbnm"};
    static constexpr std::array vowelsLetters{"аяуюоеёэиы", "aeiouy"};
    static constexpr std::array breakLetters{"йфя", "qaz"};

    /// Begins to load the configured language on a worker, and sets `VerFullDict` at once. `OnlyWordDict` and
    /// `FullDict` stay empty until the main thread takes the dictionary in: in the frame after it has been read, or
    /// earlier when an operation below needs it. Reading a dictionary takes longer than a frame.
    void PrepareDict(bool useUserDict);
    /// Takes in the dictionary that `PrepareDict` began to load, waiting for it if need be. Throws when the built-in
    /// dictionary is missing or damaged.
    void awaitDict();
    /// In any case of letters.
    bool CheckWordInMain(std::string_view currentword);
    /// The description of exactly that word, as plain text; empty when the word is unknown.
    std::string getDictWord(std::string_view text);
    /// A random word, from the built-in dictionary when the user's has none. Empty when neither has one.
    std::string GetAnyWordByLenght(int Lenght);

    /// `dict` is the description. Writes the user's dictionary, as `RemoveWord` does.
    void AddWord(std::string_view word, std::string_view dict);
    void RemoveWord(std::string_view word);
    /// Deletes the user's dictionary and loads again.
    void DropUserDict();

    /// For the configured language and keyboard layout.
    Letters getalphabet();

    /// Replaced whole at every change, never null.
    std::shared_ptr<const WordList> OnlyWordDict = std::make_shared<WordList>();
    /// Absent until the first load.
    std::optional<Dict> FullDict;
    /// Of the built-in dictionary, whichever one is in use.
    Dict::VerDict VerFullDict;
    Letters letters;
    bool userdict = false;

private:
    void takeIn(DictReading reading);
    WordMap& wordsToChange();
    void storeChange();

    int _loadedLanguage = 0;
    /// Null once taken in. What runs after the worker's task holds it weakly.
    std::shared_ptr<std::future<DictReading>> _reading;
};

} // namespace lt
