/*
 * Jobs wait in lanes, by account and then by origin. Submitting makes room if needed, queues the
 * job and wakes a thread; each thread takes the next job in turn under the mutex and runs it
 * outside. The counts per account and in total must change together with the lanes, and empty
 * lanes are erased, so that every lane found holds a job.
 */
#include "server/core/workers.h"

#include <algorithm>

namespace lt::server {
namespace {

/// The entry after `last` in key order, going round.
template <class Map>
auto nextAfter(Map& map, const std::string& last) {
    // `last` itself may be gone, since only its place in the order matters. With keys a and c,
    // after b comes c, and after c comes a.
    const auto next = map.upper_bound(last);
    return next == map.end() ? map.begin() : next;
}

/// The entry with the most jobs waiting.
template <class Map, class Count>
auto fullest(Map& map, const Count& count) {
    return std::ranges::max_element(map, {}, [&](const auto& entry) { return std::invoke(count, entry); });
}

const auto sizeOf = [](const auto& entry) { return entry.second.size(); };

} // namespace

Workers::Workers(int threads, size_t queueLimit, size_t accountLimit)
    : _queueLimit(queueLimit), _accountLimit(accountLimit) {
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this](std::stop_token stop) { serve(stop); });
}

bool Workers::submit(std::function<void()> job, const Share& share, std::function<void()> dropped) {
    std::vector<Job> dropping;
    {
        const std::scoped_lock lock(_mutex);
        if (!makeRoom(share, dropping))
            return false;
        _lanes[share.account][share.origin].push_back({std::move(job), std::move(dropped)});
        ++_queuedByAccount[share.account];
        ++_queued;
        _wake.notify_one();
    }
    // Called once the mutex is free, so that a callback may itself submit.
    for (Job& lost : dropping) {
        if (lost.dropped)
            lost.dropped();
    }
    return true;
}

size_t Workers::waiting(const std::string& account) const {
    const auto found = _queuedByAccount.find(account);
    return found == _queuedByAccount.end() ? 0 : found->second;
}

/// Makes room for the newcomer, when it would not fit, by dropping the newest job of whoever has more waiting.
bool Workers::makeRoom(const Share& share, std::vector<Job>& dropping) {
    if (waiting(share.account) >= _accountLimit) {
        const auto account = _lanes.find(share.account);
        const auto origin = account->second.find(share.origin);
        const size_t own = origin == account->second.end() ? 0 : origin->second.size();
        // The newcomer needs strictly fewer. With a limit of 4 and origins holding 3 and 1, the
        // second's next job displaces one of the first's; at 2 and 2, either is refused.
        if (fullest(account->second, sizeOf)->second.size() <= own)
            return false;
        dropNewest(account, dropping);
    }
    // A drop above has already freed a place here, so one newcomer does not cost two jobs.
    if (_queued >= _queueLimit) {
        const auto busiest = fullest(_lanes, [this](const auto& entry) { return waiting(entry.first); });
        if (busiest == _lanes.end() || waiting(busiest->first) <= waiting(share.account))
            return false;
        dropNewest(busiest, dropping);
    }
    return true;
}

void Workers::dropNewest(Lanes::iterator account, std::vector<Job>& dropping) {
    const auto origin = fullest(account->second, sizeOf);
    dropping.push_back(std::move(origin->second.back()));
    origin->second.pop_back();
    forgetOne(account, origin);
}

Workers::Job Workers::takeNext() {
    const auto account = nextAfter(_lanes, _lastAccount);
    _lastAccount = account->first;
    std::string& lastOrigin = _lastOrigin[account->first];
    const auto origin = nextAfter(account->second, lastOrigin);
    lastOrigin = origin->first;
    Job job = std::move(origin->second.front());
    origin->second.pop_front();
    // This may erase the lane and `lastOrigin` with it, so the job is moved out and the turn noted
    // before.
    forgetOne(account, origin);
    return job;
}

void Workers::forgetOne(Lanes::iterator account, Lane::iterator origin) {
    --_queued;
    if (--_queuedByAccount[account->first] == 0)
        _queuedByAccount.erase(account->first);
    if (origin->second.empty())
        account->second.erase(origin);
    if (account->second.empty()) {
        _lastOrigin.erase(account->first);
        // Last, because the lines above read the key through this iterator.
        _lanes.erase(account);
    }
}

void Workers::serve(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns true while jobs are queued, so a thread ends
    // only once the queue is empty.
    while (_wake.wait(lock, stop, [this] { return _queued > 0; })) {
        const Job job = takeNext();
        lock.unlock();
        job.run();
        lock.lock();
    }
}

} // namespace lt::server
