#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lt::server {

/// Of any form, URL-encoded or multipart.
constexpr size_t maxFormFields = 32;

/// Ends a request with status 400 and this explanation.
struct BadRequest : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Named values: a form, a query or cookies. An absent value reads as empty.
class Fields {
public:
    static Fields fromUrlEncoded(std::string_view text);

    std::string& operator[](std::string name) { return _values[std::move(name)]; }
    bool has(std::string_view name) const { return _values.contains(name); }
    const auto& all() const { return _values; }

    /// The bytes as they came.
    const std::string& raw(std::string_view name) const;
    /// Throws BadRequest unless the value is UTF-8 of at most `maxBytes`.
    const std::string& text(std::string_view name, size_t maxBytes = 256) const;
    /// Throws BadRequest unless the value is a whole number in the range, both ends included.
    int number(std::string_view name, int first, int last) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

struct Request {
    std::string method;
    std::string path;
    /// Who is asking, for rate limits: an IPv4 address or an IPv6 network.
    std::string origin;
    Fields query;
    Fields form;
    Fields cookies;
    /// The Accept-Language header as it came.
    std::string languages;
    /// More requests wait than the server answers in time, so that newcomers are turned away.
    bool crowded = false;
};

} // namespace lt::server
