#pragma once

#include "server/core/options.h"

namespace lt::server {

struct Mail {
    std::string to;      ///< has passed `mailAddress`
    std::string subject; ///< UTF-8
    std::string text;
    Time date;
};

/// Sends over SMTP when the options name a server, and otherwise writes a file into the outbox. Blocks, so it belongs
/// on a worker. A failure is logged and answers false.
bool sendMail(const Options& options, const Mail& mail);
/// Where mail goes when no mail server is named; empty when one is.
std::string outboxFolder(const Options& options);

} // namespace lt::server
