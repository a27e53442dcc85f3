/*
 * Keeps one atomic value for the whole process, made on first use, so that one thread can set it
 * while another reads.
 */
#include "base/local_server_trouble.h"

#include <atomic>

namespace lt {
namespace {

std::atomic<LocalServerTrouble>& current() {
    static std::atomic<LocalServerTrouble> trouble = LocalServerTrouble::none;
    return trouble;
}

} // namespace

void setLocalServerTrouble(LocalServerTrouble trouble) {
    current() = trouble;
}

LocalServerTrouble localServerTrouble() {
    return current();
}

} // namespace lt
