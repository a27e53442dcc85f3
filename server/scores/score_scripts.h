#pragma once

#include "server/http/router.h"
#include "server/services.h"

namespace lt::server {

/// Players' statistics and the top lists. Anybody may read them; they change only when a table ends.
class ScoreScripts {
public:
    ScoreScripts(Services& services, Router& router);

private:
    Response playerScores(const Request& request);
    Response topScores(const Request& request);
    Response store(const Request& request);

    Database& _database;
    Sessions& _sessions;
    Records& _records;
};

} // namespace lt::server
