#pragma once

#include "server/core/time.h"

#include <filesystem>
#include <string>

namespace lt::server {

/// What the operator chooses; docs/server.md explains each. The defaults match the game's installation.json.
struct Options {
    std::string listen = "127.0.0.1:8471";
    std::filesystem::path data;
    std::string clientCode = "lettertrail-client";
    std::string publicUrl; ///< empty for the address listened on
    std::string minVersion = "0";
    Duration seatTimeout = 20s;
    std::string smtpUrl;  ///< empty to write mail into the outbox
    std::string smtpUser; ///< empty for the sender's address
    std::string smtpPassword;
    std::string mailFrom = "lettertrail@localhost";
    std::filesystem::path tlsCertificate;
    std::filesystem::path tlsKey;
};

} // namespace lt::server
