#pragma once

#include "base/json.h"
#include "engine/devices/http.h"
#include "engine/scene/component.h"

namespace lt {

/// The four ways of posting a form. Replies arrive in later frames; a failure arrives as a status text. Any callback
/// may be empty. A reply whose body is empty or not the expected record is a failure too, reported as "9000" where a
/// lost one is "9002": whatever answers in the game server's place (a sign-in page, a broken proxy) never reads as
/// work in progress.
class NetControllerTransfer : public Component {
public:
    using OnError = std::function<void(std::string_view status)>;
    template <class T>
    using OnReply = std::function<void(const T&)>;

    int maxsend = 10; ///< attempts of a retrying request, and failed polls in a row before giving up
    int countrequestfornorepeat = 0;

    /// Tries until it gets through, reporting every failed attempt and then giving up. The pauses between attempts
    /// grow, so that the attempts outlast the polls' own patience: a server that is back in time costs no request.
    template <class T>
    void StartNetActionRequestDataRepeat(const std::string& _url, FormFields _formFields, OnReply<T> response,
                                         OnError localrequesterror) {
        OnBody onBody = reading(std::move(response));
        startRoutine(GetMultiRequest(_url, std::move(_formFields), std::move(onBody), std::move(localrequesterror)));
    }
    /// One attempt, which the next poll aborts without a word.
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

    /// Seconds to wait before that attempt, counted from 0: half a second before the second, doubling up to four.
    static double pauseBefore(int attempt);
    void startPoll(const std::string& url, FormFields form, OnBody onBody, OnError onError);
    Routine GetMultiRequest(std::string url, FormFields form, OnBody onBody, OnError onError);
    Routine GetTikRequest(OnBody onBody, OnError onError);
    static Routine keepUntilAnswered(std::unique_ptr<HttpTransfer> transfer);
    /// Whether the reply was the expected record; logs why not.
    static bool deliver(const HttpReply& reply, const OnBody& onBody);

    std::unique_ptr<HttpTransfer> prevrequestNoRepeat; ///< the poll in flight
    RoutineHandle _poll;
};

} // namespace lt
