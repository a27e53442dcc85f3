#pragma once

#include "base/signal.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

/// The display language, and the choice between a text's two forms.
struct Language {
    struct Pair {
        std::string_view russian;
        std::string_view english;
    };

    /// 0 Russian, 1 English.
    static inline int selectlang = 0;
    /// Raised by whoever has changed `selectlang`.
    static inline Signal<> GlobalChangeLang;

    static std::string localization(Pair text);
    static std::vector<std::string> localizeEach(std::initializer_list<Pair> texts);
};

} // namespace lt
