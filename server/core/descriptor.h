#pragma once

#include <cerrno>
#include <string>
#include <system_error>
#include <unistd.h>

namespace lt::server {

/// Owns a file descriptor.
class Descriptor {
public:
    /// Takes the result of a system call, and throws `failure` with the cause when that failed.
    Descriptor(int number, const std::string& failure) : _number(number) {
        if (number < 0)
            throw std::system_error(errno, std::generic_category(), failure);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(_number); }

    int number() const { return _number; }

private:
    int _number;
};

/// Raises the limit of open files as far as the system allows, and returns it.
int raiseDescriptorLimit();

} // namespace lt::server
