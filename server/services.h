#pragma once

#include "server/accounts/accounts.h"
#include "server/accounts/encounters.h"
#include "server/accounts/reports.h"
#include "server/accounts/sessions.h"
#include "server/accounts/tickets.h"
#include "server/core/options.h"
#include "server/core/workers.h"
#include "server/scores/records.h"
#include "server/tables/consequences.h"
#include "server/tables/tables.h"

namespace lt::server {

/// What the scripts and pages work with. Only the server's thread touches it; workers may read `options`.
struct Services {
    Services(Options chosen, Clock clock) : options(std::move(chosen)), now(std::move(clock)) {}

    /// The value of a Set-Cookie header for a cookie that no page script and no other site's form can use.
    std::string cookie(const char* name, const std::string& value) const {
        const bool secure = !options.tlsKey.empty() || options.publicUrl.starts_with("https:");
        return name + ("=" + value) + "; Path=/; HttpOnly; SameSite=Lax" + (secure ? "; Secure" : "");
    }

    Options options;
    const Clock now;
    Database database{options.data, {.log = options.logLimit, .freeDiskWarning = options.freeDiskWarning}};
    Accounts accounts{database, now};
    Tickets tickets{database, now};
    Encounters encounters{database, now};
    Reports reports{database, now, options.mostReports, options.reportsKept};
    Records records{database, options.scorePrefix, now, options.gamesPerHour};
    Tables tables{database, now, options.seatTimeout,
                  std::bind_front(bringAbout, std::ref(records), std::ref(encounters))};
    Sessions sessions{database,
                      accounts,
                      now,
                      options.seatTimeout,
                      static_cast<size_t>(options.mostSessions),
                      std::bind_front(&Tables::leave, &tables)};
    /// Passwords and pictures. Two at a time bound the memory that they take. What concerns one account may fill only a
    /// part of the queue, so that guesses at it cannot keep its owner out for long.
    Workers computing{2, 256, static_cast<size_t>(options.checksPerAccount)};
    /// Apart, so that a slow mail server delays no login.
    Workers mailing{4, 16};
    /// The password checks of an address that has guessed wrong too often: one at a time, and each wrong one keeps
    /// the worker for a while, so that the guessing slows while a right password still goes through.
    Workers slowChecks{1, 256, static_cast<size_t>(options.checksPerAccount)};
};

} // namespace lt::server
