/*
 * Compares a table before and after a change and acts on the difference. A start recalls records
 * and notes who meets; later changes note departures, and the change that ends the game settles
 * the records.
 */
#include "server/tables/consequences.h"

namespace lt::server {
namespace {

void meetAll(Encounters& encounters, const Table& table) {
    for (const Seat& one : table.seats) {
        for (const Seat& other : table.seats) {
            // Takes each pair once and nobody with themselves: "a" and "b" meet as ("a", "b"),
            // never again as ("b", "a").
            if (one.netindex < other.netindex)
                encounters.meet(one.netindex, other.netindex);
        }
    }
}

/// A player who leaves has last met the others now.
void meetLeavers(Encounters& encounters, const Table& before, const Table& after) {
    for (size_t seat = 0; seat < after.seats.size(); ++seat) {
        // Only seats that this very change vacated count.
        if (!after.seats[seat].vacated || before.seats[seat].vacated)
            continue;
        for (const Seat& other : before.seats) {
            if (!other.vacated)
                encounters.meet(after.seats[seat].netindex, other.netindex);
        }
    }
}

} // namespace

void bringAbout(Records& records, Encounters& encounters, const Table* before, Table& after) {
    if (!after.hasStarted())
        return;
    if (!before || !before->hasStarted()) {
        records.recall(after);
        meetAll(encounters, after);
        return;
    }
    meetLeavers(encounters, *before, after);
    if (after.over && !before->over)
        records.settle(after);
}

} // namespace lt::server
