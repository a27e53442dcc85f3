/*
 * Builds form posts as raw bytes and moves them over blocking sockets, so that a test decides what
 * exactly is sent. encodeForm makes the body, postRequest puts a head with the matching length
 * before it, and Socket carries the text and collects the answer.
 */
#include "server/harness/wire.h"

#include "server/core/options.h"

#include <arpa/inet.h>
#include <fmt/core.h>

namespace lt::server {
namespace {

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Reads errno, so it has to come right after the call it checks.
void require(bool succeeded, const char* action) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), action);
}

} // namespace

std::string encodeForm(const Form& form) {
    std::string body = "secret_code=" + Options().clientCode;
    for (const auto& [name, value] : form) {
        body += '&' + name + '=';
        // Works on bytes, so "a &" becomes "a+%26" and a Cyrillic letter two escapes. Names are
        // added as they are and must need no encoding.
        for (const unsigned char byte : value)
            body += byte == ' '          ? "+"
                    : std::isalnum(byte) ? std::string(1, static_cast<char>(byte))
                                         : fmt::format("%{:02X}", byte);
    }
    return body;
}

std::string scriptAddress(const std::string& script) {
    return "/multiv5/" + script + ".php?timestamp=639023904000000000";
}

std::string postRequest(const std::string& script, const std::string& body, const std::string& headers) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: {}\r\n{}\r\n{}",
                       scriptAddress(script), body.size(), headers, body);
}

Socket::Socket(int descriptor)
    : _descriptor(descriptor >= 0 ? descriptor : socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket") {
    const timeval patience{.tv_sec = 60};
    // After 60 seconds without data recv fails, and receive() throws instead of hanging the test.
    setsockopt(number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

void Socket::connectTo(int port, const std::string& from) {
    if (!from.empty()) {
        // The port stays 0, so only the source address is fixed.
        sockaddr_in local{.sin_family = AF_INET};
        require(inet_pton(AF_INET, from.c_str(), &local.sin_addr) == 1, "inet_pton");
        require(bind(number(), reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0, "bind");
    }
    const sockaddr_in address = loopback(port);
    require(connect(number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "connect");
}

int Socket::listenAnywhere() {
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    require(bind(number(), reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(number(), 8) == 0, "listen");
    // Port 0 let the system choose; this reads back its choice.
    getsockname(number(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// A peer that hangs up early shows in what is received.
void Socket::send(std::string_view bytes) const {
    // One call may take only part of the bytes, so the rest is offered again. An error gives -1
    // and ends the loop, and MSG_NOSIGNAL keeps a closed peer from killing the process with
    // SIGPIPE.
    for (ssize_t sent = 0; !bytes.empty() && sent >= 0; bytes.remove_prefix(std::max<ssize_t>(sent, 0)))
        sent = ::send(number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Socket::receive() const {
    char buffer[16 << 10];
    const ssize_t count = recv(number(), buffer, sizeof buffer, 0);
    // A reset connection counts as the end and gives an empty string.
    require(count >= 0 || errno == ECONNRESET, "receive");
    return {buffer, static_cast<size_t>(std::max<ssize_t>(count, 0))};
}

} // namespace lt::server
