#include "server/accounts/name_skeleton.h"

#include <memory>
#include <stdexcept>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

namespace lt::server {
namespace {

using Checker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

void require(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::runtime_error("cannot compare names: " + std::string(u_errorName(status)));
}

Checker openChecker() {
    UErrorCode status = U_ZERO_ERROR;
    Checker checker(uspoof_open(&status), uspoof_close);
    require(status);
    return checker;
}

const icu::Normalizer2& folding() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCCasefoldInstance(status);
    require(status);
    return *normalizer;
}

/// Compatibility forms such as a mathematical bold letter become the plain letter before the case is folded, and
/// default-ignorable code points, variation selectors among them, are dropped.
icu::UnicodeString folded(const icu::UnicodeString& text) {
    static const icu::Normalizer2& normalizer = folding();
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString result = normalizer.normalize(text, status);
    return U_FAILURE(status) ? text : result;
}

} // namespace

std::string nameSkeleton(std::string_view name) {
    // The checker and the normaliser may be shared between threads once they are set up; they are only read here.
    static const Checker checker = openChecker();
    const icu::UnicodeString before = folded(icu::UnicodeString::fromUTF8(name));
    icu::UnicodeString mapped;
    UErrorCode status = U_ZERO_ERROR;
    uspoof_getSkeletonUnicodeString(checker.get(), 0, before, mapped, &status);
    // The confusables may map a letter to another case: fold again, so that the case never tells two names apart.
    std::string skeleton;
    folded(U_FAILURE(status) ? before : mapped).toUTF8String(skeleton);
    return skeleton;
}

} // namespace lt::server
