/*
 * Fetches one image in a routine: it sends a request, sleeps until the reply is there, and passes
 * the decoded sprite to the callback at the first good reply.
 */
#include "online/transport/net_controller_transfer_texture.h"

#include "base/log.h"
#include "engine/devices/art.h"
#include "engine/devices/devices.h"
#include "online/transport/web_request_helper.h"

#include <fmt/core.h>

namespace lt {

Routine NetControllerTransferTexture::WebRequestPostImage(std::string url, OnImage response) const {
    for (int attempt = 0; attempt < maxsendtexture; ++attempt) {
        // The request is built anew in each round, so a repeat carries its own timestamp.
        const auto transfer = devices().http.send(NetControllerWebRequestHelper::TextureWithTimestamp(url));
        // Past this line `reply()` is no longer null.
        co_await waitForReply(*transfer);
        if (transfer->reply()->ok()) {
            response({.picture = devices().art.decode(transfer->reply()->body)});
            co_return;
        }
        NetControllerWebRequestHelper::logFailure(*transfer->reply());
        logLine(fmt::format("repeat texture try= {} max= {}", attempt, maxsendtexture));
    }
}

} // namespace lt
