#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lt::server {

/// Whom a job is done for, so that none can crowd the others out: the account that it concerns (a mail address, a
/// netindex) and the network address that asked.
struct Share {
    std::string account;
    std::string origin;
};

/// A fixed number of threads behind a bounded queue, so that a flood of slow work takes bounded memory. The threads
/// take the accounts' jobs in turn, and within an account the origins' jobs in turn; when the queue is full, or an
/// account's part of it, a newcomer with fewer jobs waiting takes the place of the newest job of the one with most.
class Workers {
public:
    Workers(int threads, size_t queueLimit, size_t accountLimit = SIZE_MAX);

    /// False when there is no room. `job` must not throw; `dropped` runs, on the calling thread, in place of a job
    /// that loses its place.
    bool submit(std::function<void()> job, const Share& share = {}, std::function<void()> dropped = {});

private:
    struct Job {
        std::function<void()> run;
        std::function<void()> dropped;
    };
    /// An account's jobs by origin.
    using Lane = std::map<std::string, std::deque<Job>>;

    using Lanes = std::map<std::string, Lane>;

    size_t waiting(const std::string& account) const;
    bool makeRoom(const Share& share, std::vector<Job>& dropping);
    void dropNewest(Lanes::iterator account, std::vector<Job>& dropping);
    Job takeNext();
    /// Counts a job taken off the front or the back of that origin's queue, and clears away what is left empty.
    void forgetOne(Lanes::iterator account, Lane::iterator origin);
    void serve(std::stop_token stop);

    const size_t _queueLimit;
    const size_t _accountLimit;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    Lanes _lanes;
    std::map<std::string, size_t> _queuedByAccount;
    size_t _queued = 0;
    /// Where the turns stand: the account served last, and in each account the origin.
    std::string _lastAccount;
    std::map<std::string, std::string> _lastOrigin;
    std::vector<std::jthread> _threads;
};

} // namespace lt::server
