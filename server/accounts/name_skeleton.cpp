#include "server/accounts/name_skeleton.h"

#include "base/unicode.h"

#include <memory>
#include <stdexcept>
#include <unicode/uspoof.h>

namespace lt::server {
namespace {

using Checker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

Checker openChecker() {
    UErrorCode status = U_ZERO_ERROR;
    Checker checker(uspoof_open(&status), uspoof_close);
    if (U_FAILURE(status))
        throw std::runtime_error("cannot compare names: " + std::string(u_errorName(status)));
    return checker;
}

} // namespace

std::string nameSkeleton(std::string_view name) {
    // The checker may be shared between threads once it is set up; it is only read here.
    static const Checker checker = openChecker();
    const std::string folded = toLower(name);
    std::string skeleton(folded.size() * 4 + 16, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uspoof_getSkeletonUTF8(checker.get(), 0, folded.data(), static_cast<int32_t>(folded.size()),
                                                  skeleton.data(), static_cast<int32_t>(skeleton.size()), &status);
    if (U_FAILURE(status))
        return folded;
    skeleton.resize(static_cast<size_t>(length));
    return skeleton;
}

} // namespace lt::server
