/*
 * Words the case where a page cannot be opened: noBrowser ends in a colon, so the address has to
 * follow it, and the other two label the copying and confirm it.
 */
#include "text/language.h"
#include "text/localization_text.h"

namespace lt {

std::string LocalizationText::noBrowser() {
    return Language::localization({"Браузер не найден. Скопируйте адрес страницы, чтобы открыть её сами:",
                                   "No browser could open this page. Copy its address to open it yourself:"});
}

std::string LocalizationText::copyAddress() {
    return Language::localization({"Копировать", "Copy"});
}

std::string LocalizationText::addressCopied() {
    return Language::localization({"Адрес скопирован", "The address is copied"});
}

} // namespace lt
