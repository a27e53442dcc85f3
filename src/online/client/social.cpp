#include "base/clock.h"
#include "base/log.h"
#include "engine/devices/art.h"
#include "engine/scene/scene.h"
#include "online/client/net_controller.h"
#include "online/transport/net_controller_transfer_texture.h"
#include "online/transport/status.h"
#include "text/language.h"

#include <fmt/core.h>

namespace lt {
namespace {

/// A netindex comes from the network, and must not steer the address that it becomes a part of.
bool fitsIntoPath(const std::string& netindex) {
    return std::ranges::all_of(netindex,
                               [](unsigned char c) { return std::isalnum(c) || c == '$' || c == '-' || c == '_'; });
}

} // namespace

void NetController::ActionSendChat(const std::string& _tonetindex, const std::string& _message,
                                   const OnReply<TableMessage>& _answer) {
    // Unique to this line, also when the same phrase follows: the server passes on each id once.
    const std::string id = fmt::format("{}-{}", localNow().ticks, ++_chatLines);
    const FormFields fields{{"message", _message},
                            {"tonetindex", _tonetindex},
                            {"fromnetindex", localplayer.netindex},
                            {"game_id", indextable.game_id},
                            {"messageid", id}};
    logLine(Language::localization({"сообщение отправлено", "message sent"}));
    // Answered once, so that a phrase shows once, however many attempts it took.
    const auto failed = [_answer](std::string_view status) {
        if (_answer && status == status::gaveUp)
            _answer({});
    };
    StartNetActionRequestWhileSeated<TableMessage>(host + urlsendchat, form(fields), _answer, failed, chatPatience);
}

void NetController::sendAbout(const std::string& url, const std::string& tonetindex) {
    StartNetRequestWithoutReceiveAndRepeat(host + url,
                                           form({{"tonetindex", tonetindex}, {"netindex", localplayer.netindex}}));
}

void NetController::ActionSendFeedBack(const std::string& title, const std::string& message) {
    const FormFields fields{
        {"netindex", localplayer.netindex}, {"word", title}, {"anotation", message}, {"lang", language()}};
    StartNetRequestWithoutReceiveAndRepeat(host + urlsendfeedback, form(fields));
}

void NetController::GetNetAvatar(const std::string& index, std::function<void(const Sprite&)> response) const {
    if (!fitsIntoPath(index))
        return;
    const std::string url = fmt::format("{}/image/users/av{}.png?{}", host, index, scene().deltaTime());
    NetControllerTransferTexture::Build()->GetNetTexture2D(url, [response = std::move(response)](const Sprite& image) {
        response(image ? Sprite{.picture = scene().devices().art.rounded(image.picture)} : image);
    });
}

} // namespace lt
