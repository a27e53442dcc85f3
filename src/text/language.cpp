/*
 * Picks a text's form by selectlang, where 0 gives Russian and any other value English, and
 * returns copies that a later change of language does not alter.
 */
#include "text/language.h"

namespace lt {

std::string Language::localization(Pair text) {
    return std::string(selectlang == 0 ? text.russian : text.english);
}

std::vector<std::string> Language::localizeEach(std::initializer_list<Pair> texts) {
    std::vector<std::string> chosen;
    for (const Pair& text : texts)
        chosen.push_back(localization(text));
    return chosen;
}

} // namespace lt
