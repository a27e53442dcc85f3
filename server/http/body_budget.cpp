/*
 * Books the bytes of request bodies against the address's share, the whole budget and, for
 * uploads, half of the whole, so that uploads cannot crowd out other requests. A refusal books
 * nothing.
 */
#include "server/http/body_budget.h"

namespace lt::server {

BodyBudget::Refusal BodyBudget::take(const std::string& origin, size_t bytes, bool isUpload) {
    const std::scoped_lock lock(_mutex);
    size_t& own = _byOrigin[origin];
    if (own + bytes > _perAddress) {
        // The lookup has just created this entry; refused addresses must not pile up.
        if (own == 0)
            _byOrigin.erase(origin);
        return Refusal::addressFull;
    }
    if (_used + bytes > _all || (isUpload && _uploads + bytes > _all / 2)) {
        if (own == 0)
            _byOrigin.erase(origin);
        return Refusal::full;
    }
    own += bytes;
    _used += bytes;
    _uploads += isUpload ? bytes : 0;
    return Refusal::none;
}

void BodyBudget::giveBack(const std::string& origin, size_t bytes, bool isUpload) {
    // Without bytes taken there may be no entry to find below.
    if (bytes == 0)
        return;
    const std::scoped_lock lock(_mutex);
    _used -= bytes;
    _uploads -= isUpload ? bytes : 0;
    if (const auto found = _byOrigin.find(origin); (found->second -= bytes) == 0)
        _byOrigin.erase(found);
}

} // namespace lt::server
