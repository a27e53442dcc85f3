/*
 * Posts forms over HTTP and follows each with a routine that waits across frames for the reply.
 * The two retrying loops and the poll all judge a reply through deliver() and pass failures on
 * through report(). Answered polls move the _lastAnswer clock, and seated requests read that clock
 * to decide whether trying on still makes sense. The clock is therefore to be set with
 * expectAnswers() when polling begins.
 */
#include "online/transport/net_controller_transfer.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/devices/devices.h"
#include "engine/scene/scene.h"
#include "online/transport/status.h"
#include "online/transport/web_request_helper.h"

#include <cmath>
#include <fmt/core.h>

namespace lt {
namespace {

using Requests = NetControllerWebRequestHelper;

// Takes the form by value: the retrying loops pass a copy for each attempt and keep their own for
// the next.
std::unique_ptr<HttpTransfer> post(const std::string& url, FormFields form, double deadline) {
    return devices().http.send(Requests::PostWithTimestamp(url, std::move(form), deadline));
}

void report(const NetControllerTransfer::OnError& onError, std::string_view status) {
    // Calling an empty std::function would throw.
    if (onError)
        onError(status);
}

} // namespace

bool NetControllerTransfer::deliver(const HttpReply& reply, const OnBody& onBody) {
    if (!reply.ok()) {
        Requests::logFailure(reply);
        _foreignAnswer = false;
        return false;
    }
    // Assumed foreign until the record has been read, so both early returns below leave the mark
    // set. A reply that failed in transport clears it instead.
    _foreignAnswer = true;
    if (reply.body.empty())
        return false;
    // An exception from the handler ends in the log and still counts as delivered, so the request
    // is not sent a second time.
    try {
        if (!onBody(reply.body)) {
            logLine("catch");
            return false;
        }
    } catch (const std::exception& error) {
        // The reply was read; what its handler made of it is the handler's to report.
        logLine(fmt::format("catch: {}", error.what()));
    }
    _foreignAnswer = false;
    return true;
}

double NetControllerTransfer::pauseBefore(int attempt) {
    constexpr double first = 0.5;
    constexpr double longest = 3;
    // Attempts 1, 2 and 3 wait 0.5, 1 and 2 seconds; attempt 4 would wait 4 and is cut to 3.
    // Attempt 0 has no pause and must not be asked for.
    return std::min(first * std::pow(2, attempt - 1), longest);
}

// The parameters are values because the routine outlives the call that started it, and references
// could dangle after the first wait.
Routine NetControllerTransfer::GetMultiRequest(std::string url, FormFields form, OnBody onBody, OnError onError,
                                               double within) {
    const double giveUp = scene().time() + within;
    for (int attempt = 0; attempt < maxsend; ++attempt) {
        if (attempt > 0) {
            const double pause = pauseBefore(attempt);
            // Stops early if the pause would use up the time left, so the deadline below stays
            // positive. With 20 seconds and silent attempts of 8, the third starts at 17.5 and
            // gets 2.5; at 20 no pause fits and the loop ends.
            if (scene().time() + pause >= giveUp)
                break;
            co_await waitSeconds(pause);
        }
        // No attempt outlasts the patience: a silent network is given up on in time.
        const auto transfer = post(url, form, std::min(attemptDeadline, giveUp - scene().time()));
        co_await waitForReply(*transfer);
        if (deliver(*transfer->reply(), onBody))
            co_return;
        logLine(fmt::format("repeat DataRepeat try= {} max= {}", attempt, maxsend));
        reportAttempt(onError, *transfer->reply());
    }
    report(onError, status::gaveUp);
}

void NetControllerTransfer::reportAttempt(const OnError& onError, const HttpReply& reply) {
    report(onError, reply.ok() ? status::emptyReply : status::attemptFailed);
}

double NetControllerTransfer::spreadPauseBefore(int attempt) {
    const double pause = pauseBefore(attempt);
    // Before attempt 3 the plain pause is 2 seconds, so this one falls between 2 and 4.
    return randomFloat(static_cast<float>(pause), static_cast<float>(2 * pause));
}

Routine NetControllerTransfer::GetSeatedRequest(std::string url, FormFields form, OnBody onBody, OnError onError,
                                                double longest) {
    const double giveUp = scene().time() + longest;
    // There is no limit on attempts here; maxsend does not apply.
    for (int attempt = 0;; ++attempt) {
        if (attempt > 0)
            co_await waitSeconds(spreadPauseBefore(attempt));
        // Measured after the pause, so that polls answered or missed meanwhile are taken into
        // account. An infinite `longest` leaves this infinite, and then only the silence of the
        // polls ends the loop.
        const double left = giveUp - scene().time();
        if (secondsWithoutAnswer() >= patience || left <= 0)
            break;
        // Spread too, so that the attempts do not keep the rhythm of a link that flaps.
        const double deadline =
            randomFloat(static_cast<float>(attemptDeadline / 2), static_cast<float>(attemptDeadline));
        const auto transfer = post(url, form, std::min(deadline, left));
        co_await waitForReply(*transfer);
        if (deliver(*transfer->reply(), onBody))
            co_return;
        logLine(fmt::format("repeat while seated try= {}", attempt));
        reportAttempt(onError, *transfer->reply());
    }
    report(onError, status::gaveUp);
}

double NetControllerTransfer::secondsWithoutAnswer() const {
    return scene().time() - _lastAnswer;
}

void NetControllerTransfer::expectAnswers() {
    _lastAnswer = scene().time();
}

void NetControllerTransfer::startPoll(const std::string& url, FormFields form, OnBody onBody, OnError onError) {
    // The call is dropped without a callback while another poll is in flight.
    if (isPolling())
        return;
    // After 18 of 20 seconds of silence the poll gets 2 seconds instead of its usual 4. The floor
    // keeps the deadline above zero once patience has run out.
    const double left = std::max(patience - secondsWithoutAnswer(), 0.1);
    // Must be set before the routine starts, which dereferences it.
    prevrequestNoRepeat = post(url, std::move(form), std::min(pollDeadline, left));
    _poll = startRoutine(GetTikRequest(std::move(onBody), std::move(onError)));
}

Routine NetControllerTransfer::GetTikRequest(OnBody onBody, OnError onError) {
    co_await waitForReply(*prevrequestNoRepeat);
    // Empties the slot before the handler runs, so the handler can start the next poll. The reply
    // is copied because the transfer is destroyed at the end of this statement.
    const HttpReply reply = *std::exchange(prevrequestNoRepeat, nullptr)->reply();
    // Reset first, as the handler may stop the polls and start them anew.
    const int failures = std::exchange(countrequestfornorepeat, 0);
    // The clock is moved ahead of the handler, which may read it, and is put back below if the
    // reply proves useless. A failed delivery has not called the handler, so nothing it set is
    // overwritten.
    const double lastAnswer = std::exchange(_lastAnswer, scene().time());
    if (deliver(reply, onBody))
        co_return;
    countrequestfornorepeat = failures + 1;
    _lastAnswer = lastAnswer;
    const bool patient = secondsWithoutAnswer() < patience;
    if (patient)
        logLine(fmt::format("repeat DataNoRepeat try= {} max= {}", countrequestfornorepeat, maxsend));
    // A poll that fails reports once: giving up takes precedence over the kind of failure.
    report(onError, !patient ? status::gaveUp : reply.ok() ? status::emptyReply : status::attemptFailed);
}

// Owns the transfer until its reply is in; otherwise it would be destroyed as soon as the starting
// call returned.
Routine NetControllerTransfer::keepUntilAnswered(std::unique_ptr<HttpTransfer> transfer) {
    co_await waitForReply(*transfer);
}

void NetControllerTransfer::StartNetRequestWithoutReceiveAndRepeat(const std::string& _url, FormFields _formFields) {
    startRoutine(keepUntilAnswered(post(_url, std::move(_formFields), attemptDeadline)));
}

void NetControllerTransfer::StartNetRequestForce(const std::string& _url, FormFields _formFields) {
    // Belongs to no routine of this component, so stopping the routines does not touch it.
    devices().http.sendAndForget(Requests::PostWithTimestamp(_url, std::move(_formFields)));
}

void NetControllerTransfer::StopAllRequests() {
    stopAllRoutines();
    Aborting();
}

// Ends only the poll; retrying requests go on.
void NetControllerTransfer::Aborting() {
    if (!prevrequestNoRepeat)
        return;
    if (!prevrequestNoRepeat->reply())
        logLine("stopping request...");
    // The routine waits on the transfer by reference, so it has to stop before the transfer is
    // destroyed.
    _poll.stop();
    prevrequestNoRepeat.reset();
}

} // namespace lt
