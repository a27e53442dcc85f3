/*
 * Tracks the one living owner in a file-local pointer, which the constructor claims and the
 * destructor gives up last.
 */
#include "model/model_lifetime.h"

#include "text/language.h"

#include <stdexcept>

namespace lt {
namespace {

ModelLifetime* living = nullptr;

} // namespace

ModelLifetime::ModelLifetime() {
    if (living)
        throw std::logic_error("only one ModelLifetime may exist at a time");
    living = this;
    Language::selectlang = 0;
}

ModelLifetime::~ModelLifetime() {
    // Each object dies at the end of its pass, while the owner is still current, so its destructor
    // can still reach or even build others; the loop ends those too.
    while (!_endings.empty()) {
        const auto ending = std::move(_endings.back());
        _endings.pop_back();
        ending();
    }
    living = nullptr;
}

ModelLifetime& ModelLifetime::current() {
    if (!living)
        throw std::logic_error("the model is used outside a ModelLifetime");
    return *living;
}

} // namespace lt
