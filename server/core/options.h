#pragma once

#include "server/core/time.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lt::server {

/// What the operator chooses; docs/server.md explains each. The defaults match the game's installation.json.
struct Options {
    std::string listen = "127.0.0.1:8471";
    std::filesystem::path data;
    std::string clientCode = "lettertrail-client";
    std::string publicUrl; ///< empty for the address listened on
    std::string minVersion = "0";
    Duration seatTimeout = 20s;
    /// After a move's time and the three seconds in which the turn player's game skips, before the server does.
    Duration moveGrace = 10s;
    /// Online score names begin with it and "_": the installation's `constscorename`.
    std::string scorePrefix = "lettertrail";
    /// Sessions in memory at most; when they are all taken, the longest idle guests make room.
    int mostSessions = 100'000;
    /// Requests that may wait for the handlers' thread at once before newcomers are told that it is busy.
    int mostWaiting = 100;
    /// Of those, the ones of one network address that count; past them, that address's newcomers are turned away.
    int mostWaitingPerAddress = 10;
    /// Threads that read the requests and send the answers, each for its share of the connections. The handlers
    /// run on one more, one request after another.
    int threads = 4;
    /// Addresses of reverse proxies whose X-Forwarded-For names the client.
    std::vector<std::string> trustedProxies;

    // What one client may take of the server, by network address (an IPv4 address, an IPv6 /64).
    /// Open connections from one address. A trusted proxy has no such limit, since its clients share it.
    int connectionsPerAddress = 256;
    /// The request bodies that are being received at once, all together and from one address.
    size_t bodiesBudget = 64 << 20;
    size_t bodiesPerAddress = 16 << 20;
    /// A request's headers must arrive within this of its connection's opening or of its previous answer, and its
    /// body within this of its headers; also the silence after which a connection is closed.
    Duration requestTime = 30s;
    /// The same for the body of an upload, which may be a photo on a slow line.
    Duration uploadTime = 300s;
    /// The database's write-ahead log past which it is folded into the file, and the free space on its disk below
    /// which the operator is told.
    size_t logLimit = 16 << 20;
    size_t freeDiskWarning = size_t(1) << 30;
    /// Of the password checks waiting for a worker, those that may concern one account.
    int checksPerAccount = 16;
    /// Wrong passwords on the page of one mailed link in an hour.
    int guessesPerLink = 10;
    /// Tables waiting for players that one address may have made.
    int tablesPerAddress = 10;
    /// Chat lines that one seat may send in a minute.
    int chatPerMinute = 30;
    /// Games that settle an account's online record in an hour; those beyond change nothing.
    int gamesPerHour = 30;
    /// Complaints, and suggested words, that wait for the operator at most, each; and how long they are kept.
    int mostReports = 10'000;
    Duration reportsKept = std::chrono::days(90);
    std::string smtpUrl;  ///< empty to write mail into the outbox
    std::string smtpUser; ///< empty for the sender's address
    std::string smtpPassword;
    std::string mailFrom = "lettertrail@localhost";
    std::filesystem::path tlsCertificate;
    std::filesystem::path tlsKey;
    std::string contact;          ///< how to reach the operator, for the legal pages; empty for none
    std::filesystem::path assets; ///< the game's assets, whose font the pages show
};

} // namespace lt::server
