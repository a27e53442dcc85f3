/*
 * Starts the game server from its command line and two environment variables. `main` fills an
 * Options with defaults, lets the parser overwrite them, prepares the process and hands the result
 * to `serve`, which runs the server and ties SIGTERM and SIGINT to its stop. The option helpers
 * write straight into that one Options object, so it must outlive the parsing. Exceptions end in a
 * logged line and exit status 1.
 */
#include "base/environment.h"
#include "base/log.h"
#include "base/version.h"
#include "server/accounts/names.h"
#include "server/http/origin.h"
#include "server/server.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <sys/stat.h>

namespace {

using namespace lt::server;

// The parser rejects a value when the function returns a message. The prefixes are captured by
// copy, because the validator is used long after this call has returned.
CLI::Validator beginsWith(const std::string& plain, const std::string& secure) {
    return {[=](const std::string& url) {
                return url.starts_with(plain) || url.starts_with(secure) ? ""
                                                                         : "must begin with " + plain + " or " + secure;
            },
            ""};
}

/// A number of seconds on the command line, held as a duration.
void addSeconds(CLI::App& app, const char* name, Duration& held, const char* help) {
    // The callback runs only when the option is given, so otherwise `held` keeps its default. That
    // default must be set before this call, which turns it into the help text.
    app.add_option_function<int>(
           name, [&held](int seconds) { held = std::chrono::seconds(seconds); }, help)
        ->check(CLI::Range(1, 86'400))
        ->default_str(std::to_string(held / 1s));
}

/// A number of megabytes on the command line, held as bytes.
void addMegabytes(CLI::App& app, const char* name, size_t& held, const char* help) {
    // Widened before the shift, since 2048 megabytes are 2,147,483,648 bytes, one more than a
    // 32-bit int holds. The range check runs before the callback, so no negative number gets here.
    app.add_option_function<int>(
           name, [&held](int megabytes) { held = size_t(megabytes) << 20; }, help)
        ->check(CLI::Range(1, 65'536))
        ->default_str(std::to_string(held >> 20));
}

// Each option binds to its field by reference, and `capture_default_str` copies the field's
// present value into the help. Ranges include both ends.
void describeLimits(CLI::App& app, Options& options) {
    app.add_option("--connections-per-address", options.connectionsPerAddress,
                   "Open connections from one network address")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    addMegabytes(app, "--bodies-budget", options.bodiesBudget, "Megabytes of request bodies received at once");
    addMegabytes(app, "--bodies-per-address", options.bodiesPerAddress, "The share of that of one network address");
    addSeconds(app, "--request-time", options.requestTime, "Seconds for a request's headers, and for its body");
    addSeconds(app, "--upload-time", options.uploadTime, "Seconds for an upload's body");
    addMegabytes(app, "--log-limit", options.logLimit, "Megabytes of the database's log past which it is folded in");
    addMegabytes(app, "--disk-warning", options.freeDiskWarning, "Free megabytes on the disk below which to warn");
    // The upper bound repeats the 256 in the help text; change them together.
    app.add_option("--checks-per-account", options.checksPerAccount,
                   "Of the 256 password checks that may wait, those for one account")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    app.add_option("--guesses-per-link", options.guessesPerLink, "Wrong passwords an hour on a mailed link's page")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--tables-per-address", options.tablesPerAddress,
                   "Tables waiting for players that one network address may have made")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--chat-per-minute", options.chatPerMinute, "Chat lines that one seat may send in a minute")
        ->check(CLI::Range(1, 10'000))
        ->capture_default_str();
    app.add_option("--games-per-hour", options.gamesPerHour, "Games that settle an account's record in an hour")
        ->check(CLI::Range(1, 10'000))
        ->capture_default_str();
    app.add_option("--most-reports", options.mostReports, "Complaints, and suggested words, kept at most, each")
        ->check(CLI::Range(1, 10'000'000))
        ->capture_default_str();
    // Takes a callback because the field is a duration, not a number. The cast rounds down to
    // whole days, so a default of 36 hours would be shown as 1.
    app.add_option_function<int>(
           "--report-days", [&options](int days) { options.reportsKept = std::chrono::days(days); },
           "Days for which complaints and suggested words are kept")
        ->check(CLI::Range(1, 36'500))
        ->default_str(std::to_string(std::chrono::duration_cast<std::chrono::days>(options.reportsKept).count()));
}

void describeOptions(CLI::App& app, Options& options) {
    const CLI::Validator isAddress([](const std::string& text) { return mailAddress(text) ? "" : "is no address"; },
                                   "");
    // Accepts the same texts as the constructor of TrustedProxies, so a mistyped proxy is reported
    // as a bad option, before any server is built.
    const CLI::Validator isIpAddress([](const std::string& text) { return originOf(text) ? "" : "is no IP address"; },
                                     "");
    // Refers to the caller's Options, not to anything local, so the callback still works when
    // parsing starts after this function has returned.
    const auto setSeatTimeout = [&options](int seconds) { options.seatTimeout = std::chrono::seconds(seconds); };

    app.set_version_flag("--version", lt::applicationVersion());
    app.add_option("--listen", options.listen, "HOST:PORT; port 0 picks a free one")->capture_default_str();
    app.add_option("--data", options.data, "Folder of the database and the outbox")->capture_default_str();
    app.add_option("--client-code", options.clientCode, "The games' secret_code")->capture_default_str();
    app.add_option("--public-url", options.publicUrl, "The server's address in mailed links")
        ->check(beginsWith("http://", "https://"));
    app.add_option("--min-version", options.minVersion, "The oldest game version that may log in");
    app.add_option_function<int>("--seat-timeout", setSeatTimeout, "Seconds without a poll that cost a seat")
        ->check(CLI::Range(1, 86'400))
        ->default_str(std::to_string(options.seatTimeout / 1s));
    app.add_option("--score-prefix", options.scorePrefix, "The games' constscorename")->capture_default_str();
    app.add_option("--most-sessions", options.mostSessions, "Players logged in at once")
        ->check(CLI::Range(10, 10'000'000))
        ->capture_default_str();
    app.add_option("--most-waiting", options.mostWaiting, "Requests in the queue past which newcomers are turned away")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--most-waiting-per-address", options.mostWaitingPerAddress,
                   "Of those, the requests of one network address past which its newcomers are turned away")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--threads", options.threads, "Threads that read requests and send answers")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    app.add_option("--trusted-proxy", options.trustedProxies, "A reverse proxy whose X-Forwarded-For to believe")
        ->check(isIpAddress);
    addSeconds(app, "--move-grace", options.moveGrace, "Seconds after a turn's time before the server skips it");
    describeLimits(app, options);
    // Kept for `needs` below: --smtp without --mail-from fails the parse, while --mail-from alone
    // is accepted.
    auto* from = app.add_option("--mail-from", options.mailFrom, "The sender of mail")->check(isAddress);
    app.add_option("--smtp", options.smtpUrl, "The mail server; without one, mail goes into the outbox folder")
        ->check(beginsWith("smtp://", "smtps://"))
        ->needs(from);
    auto* certificate = app.add_option("--tls-cert", options.tlsCertificate, "Certificate chain for HTTPS (PEM)");
    // The two options need each other, so a certificate without its key, or a key without its
    // certificate, is refused at parsing. The certificate is added first because the key's option
    // refers to it.
    certificate->needs(app.add_option("--tls-key", options.tlsKey, "Its private key (PEM)")->needs(certificate));
    app.add_option("--contact", options.contact, "How players reach you, shown in the legal pages");
    app.footer("The mail server's account comes from LETTERTRAIL_SMTP_USER and LETTERTRAIL_SMTP_PASSWORD.");
}

std::string variable(const char* name) {
    // Null when the variable is unset, and a std::string must not be built from null. Unset and
    // empty thus read alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

void serve(const Options& options) {
    // Static, because a signal handler is a plain function pointer and its lambda can capture
    // nothing.
    static Server* running = nullptr;
    Server server(options);
    // Must come before the handlers are installed, or an early signal would call `stop` through a
    // null pointer. As `stop` runs inside a signal handler, it has to keep to what is allowed
    // there.
    running = &server;
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { running->stop(); });
    // `endl` flushes, so a program that reads this through a pipe learns the address at once,
    // which matters when port 0 was asked for.
    std::cout << "listening on " << server.url() << std::endl;
    server.run();
    // From here on `server` is about to be destroyed. Ignoring further signals keeps a second
    // Ctrl+C from calling `stop` on a dead object.
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, SIG_IGN);
}

} // namespace

int main(int argc, char** argv) try {
    // Filled before the options are described, since their help shows the values found at that
    // moment. The mail account has no option of its own and comes from the environment alone.
    Options options{.data = lt::defaultDataFolder() / "server",
                    .smtpUser = variable("LETTERTRAIL_SMTP_USER"),
                    .smtpPassword = variable("LETTERTRAIL_SMTP_PASSWORD"),
                    .assets = lt::defaultAssetFolder()};
    CLI::App app("The Lettertrail game server");
    describeOptions(app, options);
    // Returns from `main` by itself on bad arguments, and also after --help or --version, so
    // nothing below runs in those cases.
    CLI11_PARSE(app, argc, argv);

    // Takes all rights from group and others (mask 077): a file created with mode 0666 ends up as
    // 0600. It has to precede `serve`, because files that exist already are not changed.
    umask(S_IRWXG | S_IRWXO);
    // Writing to a connection that the client has closed would otherwise kill the process; now the
    // write fails with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    serve(options);
} catch (const std::exception& error) {
    // Also reached when the server cannot be built, for example because its port is taken.
    // `options` and `app` are already destroyed here, so only `error` may be used.
    lt::logLine(std::string("lettertrail-server: ") + error.what());
    return 1;
}
