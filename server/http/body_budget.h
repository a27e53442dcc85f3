#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace lt::server {

/// The bytes of the request bodies that are being received, which stay in memory until each body is whole. One
/// network address may hold only a share of them, and uploads only half, so that forms always find room. Safe
/// on any thread.
class BodyBudget {
public:
    enum class Refusal { none, full, addressFull };

    BodyBudget(size_t all, size_t perAddress) : _all(all), _perAddress(perAddress) {}

    /// Takes the bytes, unless that would pass a limit.
    Refusal take(const std::string& origin, size_t bytes, bool isUpload);
    void giveBack(const std::string& origin, size_t bytes, bool isUpload);

private:
    const size_t _all;
    const size_t _perAddress;
    std::mutex _mutex;
    size_t _used = 0;
    size_t _uploads = 0;
    std::unordered_map<std::string, size_t> _byOrigin;
};

} // namespace lt::server
