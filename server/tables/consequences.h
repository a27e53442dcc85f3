#pragma once

#include "server/accounts/encounters.h"
#include "server/scores/records.h"

namespace lt::server {

/// What a change of a table brings about beyond it: who has met whom, the records that its game begins from, and
/// the records of its players once it has ended. `before` is absent for a new table.
void bringAbout(Records& records, Encounters& encounters, const Table* before, Table& after);

} // namespace lt::server
