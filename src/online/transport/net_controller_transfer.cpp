#include "online/transport/net_controller_transfer.h"

#include "base/log.h"
#include "engine/devices/devices.h"
#include "online/transport/status.h"
#include "online/transport/web_request_helper.h"

#include <fmt/core.h>

namespace lt {
namespace {

using Requests = NetControllerWebRequestHelper;

std::unique_ptr<HttpTransfer> post(const std::string& url, FormFields form) {
    return devices().http.send(Requests::PostWithTimestamp(url, std::move(form)));
}

void report(const NetControllerTransfer::OnError& onError, std::string_view status) {
    if (onError)
        onError(status);
}

} // namespace

void NetControllerTransfer::deliver(const std::string& body, const OnBody& onBody, const OnError& onError) {
    if (body.empty())
        return report(onError, status::emptyReply);
    try {
        if (!onBody(body))
            logLine("catch");
    } catch (const std::exception& error) {
        logLine(fmt::format("catch: {}", error.what()));
    }
}

Routine NetControllerTransfer::GetMultiRequest(std::string url, FormFields form, OnBody onBody, OnError onError) {
    for (int attempt = 0; attempt < maxsend; ++attempt) {
        const auto transfer = post(url, form);
        co_await waitForReply(*transfer);
        if (transfer->reply()->ok()) {
            deliver(transfer->reply()->body, onBody, onError);
            co_return;
        }
        Requests::logFailure(*transfer->reply());
        logLine(fmt::format("repeat DataRepeat try= {} max= {}", attempt, maxsend));
        report(onError, status::attemptFailed);
    }
    report(onError, status::gaveUp);
}

void NetControllerTransfer::startPoll(const std::string& url, FormFields form, OnBody onBody, OnError onError) {
    // An answer that has come but waits for this frame's end is worth more than a new question.
    if (_poll.running() && prevrequestNoRepeat && prevrequestNoRepeat->reply())
        return;
    Aborting();
    prevrequestNoRepeat = post(url, std::move(form));
    _poll = startRoutine(GetTikRequest(std::move(onBody), std::move(onError)));
}

Routine NetControllerTransfer::GetTikRequest(OnBody onBody, OnError onError) {
    co_await waitForReply(*prevrequestNoRepeat);
    const HttpReply reply = *std::exchange(prevrequestNoRepeat, nullptr)->reply();
    if (reply.ok()) {
        countrequestfornorepeat = 0;
        deliver(reply.body, onBody, onError);
        co_return;
    }
    Requests::logFailure(reply);
    const bool patient = ++countrequestfornorepeat < maxsend;
    if (patient)
        logLine(fmt::format("repeat DataNoRepeat try= {} max= {}", countrequestfornorepeat, maxsend));
    report(onError, patient ? status::attemptFailed : status::gaveUp);
}

Routine NetControllerTransfer::keepUntilAnswered(std::unique_ptr<HttpTransfer> transfer) {
    co_await waitForReply(*transfer);
}

void NetControllerTransfer::StartNetRequestWithoutReceiveAndRepeat(const std::string& _url, FormFields _formFields) {
    startRoutine(keepUntilAnswered(post(_url, std::move(_formFields))));
}

void NetControllerTransfer::StartNetRequestForce(const std::string& _url, FormFields _formFields) {
    devices().http.sendAndForget(Requests::PostWithTimestamp(_url, std::move(_formFields)));
}

void NetControllerTransfer::StopAllRequests() {
    stopAllRoutines();
    Aborting();
}

void NetControllerTransfer::Aborting() {
    if (!prevrequestNoRepeat)
        return;
    if (!prevrequestNoRepeat->reply())
        logLine("stoping request...");
    _poll.stop();
    prevrequestNoRepeat.reset();
}

} // namespace lt
