#pragma once

#include <cstdint>
#include <functional>

namespace lt::server {

/// What the handlers have changed, and when the disk holds it, so that no answer confirms a change that a power cut
/// could still take.
class Journal {
public:
    /// Gets false when the disk could not be made to hold the changes.
    using Then = std::function<void(bool synced)>;

    /// The handlers' thread: a count that grows with every change that it commits.
    virtual std::uint64_t changes() const = 0;
    /// The handlers' thread: runs `then` on another thread once the disk holds every change committed before this
    /// call. Those that come while a sync runs are served together by the next.
    virtual void afterSync(Then then) = 0;

protected:
    ~Journal() = default;
};

} // namespace lt::server
