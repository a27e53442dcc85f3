/*
 * Serves HTTP on loopback with libmicrohttpd and passes requests on to a real server with libcurl.
 * `serve` gathers a request over several calls, asks the `Answer` callback and gives the reply to
 * `send`, which queues the body whole or as a slow `Trickle`. `forward` needs no running daemon:
 * it repeats a request to another host and builds a `Reply` from what comes back. The callback
 * runs on connection threads, so whatever it shares needs its own locking.
 */
#include "scenarios/loopback_server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <curl/curl.h>
#include <memory>
#include <microhttpd.h>
#include <stdexcept>
#include <strings.h>
#include <thread>
#include <utility>

namespace lt {
namespace {

std::string header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// A body that comes a piece at a time.
struct Trickle {
    static constexpr size_t piece = 64;

    std::string body;
    std::chrono::duration<double> pause;

    // MHD calls this whenever it wants more; `position` is the number of body bytes already given.
    // The first piece goes out without a pause, so n pieces have n - 1 pauses between them.
    static ssize_t next(void* self, uint64_t position, char* into, size_t room) {
        const auto& trickle = *static_cast<Trickle*>(self);
        if (position >= trickle.body.size())
            return MHD_CONTENT_READER_END_OF_STREAM;
        if (position > 0)
            std::this_thread::sleep_for(trickle.pause);
        const size_t count = std::min({room, piece, trickle.body.size() - position});
        trickle.body.copy(into, count, position);
        return static_cast<ssize_t>(count);
    }
    static void free(void* self) { delete static_cast<Trickle*>(self); }
};

MHD_Response* makeResponse(const LoopbackServer::Reply& reply) {
    // A body of one piece has no gap to stretch, and the division by `pieces - 1` below would be
    // by zero. MHD must copy the bytes, because the reply is gone before they are sent.
    if (reply.spreadSeconds <= 0 || reply.body.size() <= Trickle::piece)
        return MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()),
                                               MHD_RESPMEM_MUST_COPY);
    // Rounds up: 200 bytes make 4 pieces of 64, 64, 64 and 8. Spread over 1.5 s, that gives 3
    // pauses of 0.5 s.
    const size_t pieces = (reply.body.size() + Trickle::piece - 1) / Trickle::piece;
    auto trickle = std::make_unique<Trickle>(
        reply.body, std::chrono::duration<double>(reply.spreadSeconds / static_cast<double>(pieces - 1)));
    // From here the response owns the `Trickle` and deletes it through `Trickle::free`.
    return MHD_create_response_from_callback(reply.body.size(), Trickle::piece, Trickle::next, trickle.release(),
                                             Trickle::free);
}

MHD_Result send(MHD_Connection* connection, const LoopbackServer::Reply& reply) {
    MHD_Response* response = makeResponse(reply);
    MHD_add_response_header(response, "Content-Type", reply.type.c_str());
    for (const std::string& cookie : reply.cookies)
        MHD_add_response_header(response, "Set-Cookie", cookie.c_str());
    const MHD_Result result = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    // Gives up only this function's reference; the queued response lives on until MHD has sent it.
    MHD_destroy_response(response);
    return result;
}

/// MHD hands a request's body over in pieces, on the one thread of its connection, and calls once more at its end.
MHD_Result serve(void* self, MHD_Connection* connection, const char* path, const char*, const char*, const char* bytes,
                 size_t* count, void** begun) {
    thread_local std::string body;
    // The first call brings only the headers and finds `*begun` null; any non-null value marks the
    // request as begun. Setting `*count` to 0 tells MHD that the piece was taken. A body in two
    // pieces thus takes four calls: headers, piece, piece, and the last with a count of 0, which
    // goes on to the answer.
    if (!std::exchange(*begun, self) || *count > 0) {
        body.append(bytes ? bytes : "", std::exchange(*count, 0));
        return MHD_YES;
    }
    const char* query = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "timestamp");
    // MHD gives the path without its query, so the `timestamp` argument is put back by hand.
    // Emptying `body` readies it for the next request on the same connection.
    const LoopbackServer::Request request{std::string(path) + (query ? std::string("?timestamp=") + query : ""),
                                          header(connection, "Cookie"), std::exchange(body, {})};
    const auto reply = (*static_cast<LoopbackServer::Answer*>(self))(request);
    // `MHD_NO` makes MHD close the connection without a reply.
    return reply ? send(connection, *reply) : MHD_NO;
}

size_t collect(char* bytes, size_t size, size_t count, void* into) {
    // curl takes any other return value than the full size as an error and ends the transfer.
    static_cast<std::string*>(into)->append(bytes, size * count);
    return size * count;
}

size_t collectCookie(char* bytes, size_t size, size_t count, void* into) {
    constexpr std::string_view name = "set-cookie:";
    // curl calls this once for each header line, which is not null-terminated, hence the length
    // check before the comparison. Header names ignore case. "Set-Cookie: a=1; Path=/\r\n" leaves
    // "a=1; Path=/".
    if (std::string_view line(bytes, size * count);
        line.size() > name.size() && strncasecmp(line.data(), name.data(), name.size()) == 0) {
        line.remove_prefix(name.size());
        const size_t first = line.find_first_not_of(' ');
        static_cast<std::vector<std::string>*>(into)->emplace_back(
            line.substr(first, line.find_last_not_of("\r\n") + 1 - first));
    }
    return size * count;
}

} // namespace

LoopbackServer::LoopbackServer(Answer answer) : _answer(std::move(answer)) {
    const sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The port in `loopback` stays 0, so the system picks a free one, which `host` reads back. The
    // daemon keeps the address of `_answer`, so this object must stay where it is.
    _daemon = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_THREAD_PER_CONNECTION, 0, nullptr, nullptr,
                               serve, &_answer, MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_END);
    if (!_daemon)
        throw std::runtime_error("the loopback server could not start");
}

LoopbackServer::~LoopbackServer() {
    // Waits for the connection threads, so no callback runs once `_answer` is destroyed.
    MHD_stop_daemon(_daemon);
}

std::string LoopbackServer::host() const {
    return "http://127.0.0.1:" + std::to_string(MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port);
}

std::optional<LoopbackServer::Reply> LoopbackServer::forward(const std::string& host, const Request& request) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    const std::string url = host + request.path;
    const std::string cookie = "Cookie: " + request.cookie;
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, cookie.c_str()), curl_slist_free_all);
    Reply reply{.type = "application/json"};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Makes the request a POST, whatever method it came with. curl does not copy the body, so
    // `request` must live until the transfer is over. The size set next keeps a body with zero
    // bytes whole.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request.body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, request.cookie.empty() ? nullptr : headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, collectCookie);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &reply.cookies);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
    // Only a failed transfer, the 30 s limit included, gives nothing. An HTTP error such as 500 is
    // a reply like others, with its status.
    if (curl_easy_perform(curl.get()) != CURLE_OK)
        return std::nullopt;
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    return reply;
}

} // namespace lt
