/*
 * Runs the whole server around one owner of services, router, scripts and HTTP server. A request
 * first goes through the time-driven upkeep and then to the router; the same upkeep also runs
 * between batches. The public class only forwards to that owner and keeps the curl library
 * initialised for as long as it exists.
 */
#include "server/server.h"

#include "base/log.h"
#include "server/accounts/action_scripts.h"
#include "server/accounts/confirm_scripts.h"
#include "server/accounts/login_scripts.h"
#include "server/core/secrets.h"
#include "server/http/http_server.h"
#include "server/pages/account_page.h"
#include "server/pages/account_view.h"
#include "server/pages/error_page.h"
#include "server/pages/static_pages.h"
#include "server/scores/score_scripts.h"
#include "server/tables/table_scripts.h"

#include <curl/curl.h>

namespace lt::server {

class Server::Assembly {
public:
    Assembly(Options options, Clock now) : _services(std::move(options), std::move(now)) {
        addStaticPages(_router, _services.options.contact, _services.options.assets);
        addErrorPages(_router);
        for (const char* newcomers : {"login/login", "lobby/make", "lobby/join"})
            _router.turnAwayWhenCrowded(newcomers);
        // A reference into the shared options, so what is filled in here is what later readers of
        // them see. It waits for the constructor body because `_http` must exist before it can
        // tell its address.
        std::string& publicUrl = _services.options.publicUrl;
        if (publicUrl.empty())
            publicUrl = _http.url();
        if (publicUrl.ends_with('/'))
            publicUrl.pop_back();
    }

    HttpServer& http() { return _http; }

    /// Between the handlers' thread's batches of requests.
    void betweenBatches() {
        catchUp();
        _services.database.foldLongLog();
    }

    /// Applies what the passing of time has brought about.
    void catchUp() try {
        if (isDue(_nextSeatCheck, 1s)) {
            _services.tables.unseatSilent();
            _services.tables.skipLate(_services.options.moveGrace);
        }
        if (isDue(_nextCleaning, 1min))
            clean();
    } catch (const std::exception& error) {
        // A failure ends here, so the request that triggered the upkeep is still routed. `isDue`
        // has already moved the time on, so the failed job waits a full period before it is tried
        // again.
        logLine(std::string("housekeeping failed: ") + error.what());
    }

private:
    Outcome handle(const Request& request) {
        catchUp();
        return _router.route(request);
    }

    bool isDue(Time& next, Duration period) const {
        const Time now = _services.now();
        if (now < next)
            return false;
        // Counted from now, so missed periods are not made up: with a period of 1 s, a check due
        // at 3.0 but made at 5.4 runs once and is next due at 6.4.
        next = now + period;
        return true;
    }

    void clean() {
        _services.sessions.endIdle();
        _services.tickets.forgetExpired();
        _services.encounters.forgetOld();
        _services.reports.forgetOld();
        for (const std::string& netindex : _services.accounts.dueForDeletion()) {
            _services.sessions.end(netindex);
            _services.accounts.erase(netindex);
        }
    }

    // The order of these members matters: the scripts and pages take references to the services
    // and the router, so both come first, and destruction in reverse takes the HTTP server down
    // before anything its handler uses.
    Services _services;
    Router _router{_services.options.clientCode};
    LoginScripts _login{_services, _router};
    ConfirmScripts _confirm{_services, _router};
    ActionScripts _actions{_services, _router};
    TableScripts _tables{_services, _router};
    ScoreScripts _scores{_services, _router};
    AccountPage _accountPage{_services, _router};
    HttpServer _http{
        _services.options, std::bind_front(&Assembly::handle, this), errorPage, {accountPagePath}, &_services.database};
    Time _nextSeatCheck;
    Time _nextCleaning;
};

Server::Server(Options options, Clock now) {
    prepareSecrets();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _assembly = std::make_unique<Assembly>(std::move(options), std::move(now));
}

Server::~Server() {
    // Explicit, because the member would otherwise be destroyed only after this body, when curl is
    // already cleaned up.
    _assembly.reset();
    curl_global_cleanup();
}

std::string Server::url() const {
    return _assembly->http().url();
}

void Server::run() {
    _assembly->http().run([this] { _assembly->betweenBatches(); });
}

void Server::stop() {
    _assembly->http().stop();
}

} // namespace lt::server
