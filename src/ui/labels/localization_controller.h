#pragma once

#include "engine/graphics/label.h"
#include "text/language.h"

namespace lt {

/// Keeps the fixed text of its node's label in the display language, also while it is hidden.
class LocalizationController : public Component, public Language {
public:
    LocalizationController() = default;
    explicit LocalizationController(Pair text) : local{std::string(text.russian), std::string(text.english)} {}

    std::vector<std::string> local; ///< by language index

    /// Applies the text. The signal that calls this is `Language::GlobalChangeLang`.
    void GlobalChangeLang();

    /// Gives the label a text of its own, which a change of language no longer overwrites.
    static void replace(Label& label, const std::string& text);

protected:
    void awake() override;
    void onEnable() override { GlobalChangeLang(); }
};

} // namespace lt
