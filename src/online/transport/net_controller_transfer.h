#pragma once

#include "base/json.h"
#include "engine/devices/http.h"
#include "engine/scene/component.h"

#include <limits>

namespace lt {

/// The four ways of posting a form. Replies arrive in later frames; a failure arrives as a status text. Any callback
/// may be empty. A reply whose body is empty or not the expected record is a failure too, reported as "9000" where a
/// lost one is "9002": whatever answers in the game server's place (a sign-in page, a broken proxy) never reads as
/// work in progress.
///
/// Time, not a count of failures, decides when to give up: a request and the polls keep trying for `patience`
/// seconds, as long as the server keeps a seat whose polls have stopped. So a network that is back within that time
/// costs nothing, whether its failures come at once or after a silence.
class NetControllerTransfer : public Component {
public:
    using OnError = std::function<void(std::string_view status)>;
    template <class T>
    using OnReply = std::function<void(const T&)>;

    /// What a server that has not said otherwise keeps a silent seat for.
    static constexpr double defaultPatience = 20;
    /// A poll that has not been answered by then is a failed attempt, and the next may begin. Well above the replies
    /// of a slow network, and short enough that a poll lost in a silence is tried again while the seat lasts.
    static constexpr double pollDeadline = 4;
    /// The same for each attempt of a retrying request.
    static constexpr double attemptDeadline = 8;

    int maxsend = 10;                ///< attempts of a retrying request at most
    int countrequestfornorepeat = 0; ///< failed polls in a row, for the log
    double patience = defaultPatience;

    /// Tries until it gets through, reporting every failed attempt, and gives up after `within` seconds, `patience`
    /// without one, or `maxsend` attempts. Stopping the handle abandons it without a word.
    template <class T>
    RoutineHandle StartNetActionRequestDataRepeat(const std::string& _url, FormFields _formFields, OnReply<T> response,
                                                  OnError localrequesterror, std::optional<double> within = {}) {
        OnBody onBody = reading(std::move(response));
        return startRoutine(GetMultiRequest(_url, std::move(_formFields), std::move(onBody),
                                            std::move(localrequesterror), within.value_or(patience)));
    }
    /// Tries until it gets through for as long as the server keeps the seat, which the answered polls prove, and at
    /// most `longest` seconds; reports every failed attempt, and "9001" at the end. The pauses between attempts are
    /// drawn at random, so that a link that flaps cannot keep catching them in its silences.
    template <class T>
    RoutineHandle StartNetActionRequestWhileSeated(const std::string& _url, FormFields _formFields, OnReply<T> response,
                                                   OnError localrequesterror,
                                                   double longest = std::numeric_limits<double>::infinity()) {
        OnBody onBody = reading(std::move(response));
        return startRoutine(
            GetSeatedRequest(_url, std::move(_formFields), std::move(onBody), std::move(localrequesterror), longest));
    }
    /// One attempt. While a poll waits for its answer no other begins, and nothing aborts it but its deadline.
    template <class T>
    void StartNetActionTikRequest(const std::string& _url, FormFields _formFields, OnReply<T> response,
                                  OnError localrequesterror) {
        OnBody onBody = reading(std::move(response));
        startPoll(_url, std::move(_formFields), std::move(onBody), std::move(localrequesterror));
    }
    void StartNetRequestWithoutReceiveAndRepeat(const std::string& _url, FormFields _formFields);
    /// Outlives `StopAllRequests`, and the scene.
    void StartNetRequestForce(const std::string& _url, FormFields _formFields);

    /// Abandons everything in flight without any callback.
    void StopAllRequests();
    void Aborting();

    /// A poll is waiting for its answer.
    bool isPolling() const { return prevrequestNoRepeat != nullptr; }
    /// Since the last poll that was answered, or since the polls began.
    double secondsWithoutAnswer() const;
    /// Counts the time without an answer from now.
    void expectAnswers();
    /// The last failure was an answer from something other than the game server, such as a network's sign-in page.
    bool answeredByAnother() const { return _foreignAnswer; }

private:
    /// False, having called nothing, for a body that is not the expected record.
    using OnBody = std::function<bool(const std::string& body)>;

    template <class T>
    static OnBody reading(OnReply<T> response) {
        return [response = std::move(response)](const std::string& body) {
            const std::optional<T> record = fromJson<T>(body);
            if (record && response)
                response(*record);
            return record.has_value();
        };
    }

    /// Seconds to wait before that attempt, counted from 0: half a second before the second, doubling up to three.
    static double pauseBefore(int attempt);
    /// The same, drawn from the second half of the double of that pause at random.
    static double spreadPauseBefore(int attempt);
    void startPoll(const std::string& url, FormFields form, OnBody onBody, OnError onError);
    Routine GetMultiRequest(std::string url, FormFields form, OnBody onBody, OnError onError, double within);
    Routine GetSeatedRequest(std::string url, FormFields form, OnBody onBody, OnError onError, double longest);
    /// Whether a request's attempt that failed is a failure or a foreign answer, which it reports.
    static void reportAttempt(const OnError& onError, const HttpReply& reply);
    Routine GetTikRequest(OnBody onBody, OnError onError);
    static Routine keepUntilAnswered(std::unique_ptr<HttpTransfer> transfer);
    /// Whether the reply was the expected record; logs why not.
    bool deliver(const HttpReply& reply, const OnBody& onBody);

    std::unique_ptr<HttpTransfer> prevrequestNoRepeat; ///< the poll in flight
    RoutineHandle _poll;
    double _lastAnswer = 0; ///< scene time
    bool _foreignAnswer = false;
};

} // namespace lt
