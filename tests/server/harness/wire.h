#pragma once

#include "server/core/descriptor.h"

#include <string>
#include <vector>

// HTTP by hand, for what a well-behaved client cannot do.
namespace lt::server {

using Form = std::vector<std::pair<std::string, std::string>>;

/// With the default client code in front.
std::string encodeForm(const Form& form);
std::string scriptAddress(const std::string& script);
/// The bytes of a form post. `headers` are whole lines.
std::string postRequest(const std::string& script, const std::string& body, const std::string& headers = "");

/// A blocking TCP socket on loopback.
class Socket {
public:
    /// Takes over a descriptor; by default a new, unconnected one.
    explicit Socket(int descriptor = -1);

    /// From `from`, a loopback address, when it is given.
    void connectTo(int port, const std::string& from = "");
    /// Listens on a free port and returns it.
    int listenAnywhere();
    void send(std::string_view bytes) const;
    /// What has arrived, waiting for at least one byte; empty at the end. Throws after long silence.
    std::string receive() const;
    int number() const { return _descriptor.number(); }

private:
    Descriptor _descriptor;
};

} // namespace lt::server
