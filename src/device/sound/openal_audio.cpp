/*
 * Runs the mixer on a thread of its own and turns the calls on sources into orders for it. A
 * source binds its channel and arguments into a function and queues it under the mutex; the thread
 * takes the whole queue, carries it out in order and then updates the mixer. The mixer is made,
 * used and destroyed on that thread, so it needs no lock.
 */
#include "device/sound/openal_audio.h"

#include "device/sound/mixer.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace lt {
namespace {

class OpenAlAudio final : public Audio {
public:
    using Order = std::function<void(Mixer&)>;

    explicit OpenAlAudio(std::filesystem::path assets)
        : _thread([this, assets = std::move(assets)](std::stop_token stop) { run(Mixer(assets), stop); }) {}

    std::unique_ptr<AudioSource> makeSource() override;

    void post(Order order) {
        const std::scoped_lock lock(_mutex);
        _orders.push_back(std::move(order));
        _posted.notify_one();
    }

private:
    void run(Mixer mixer, std::stop_token stop) {
        for (bool busy = false; !stop.stop_requested(); busy = mixer.update())
            for (const Order& order : nextOrders(stop, busy))
                order(mixer);
    }

    std::vector<Order> nextOrders(std::stop_token stop, bool busy) {
        std::unique_lock lock(_mutex);
        const auto any = [this] { return !_orders.empty(); };
        // Nothing signals the end of a clip, so a busy mixer is updated at least every 250
        // milliseconds; otherwise only an order or a stop ends the wait.
        if (busy)
            _posted.wait_for(lock, stop, std::chrono::milliseconds(250), any);
        else
            _posted.wait(lock, stop, any);
        // Taking the queue whole frees the mutex while the orders run, so posting does not wait
        // for OpenAL.
        return std::exchange(_orders, {});
    }

    int _channels = 0;
    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::vector<Order> _orders;
    // Declared last: it starts once the mutex and the queue exist, and is stopped and joined
    // before they are destroyed.
    std::jthread _thread;
};

class ChannelSource final : public AudioSource {
public:
    ChannelSource(OpenAlAudio& audio, int channel) : _audio(audio), _channel(channel) {}
    ~ChannelSource() override { stop(); }

    void playOnce(const std::string& clip) override { post(&Mixer::play, clip, false); }
    void playLooping(const std::string& clip) override { post(&Mixer::play, clip, true); }
    void stop() override { post(&Mixer::stop); }
    void setVolume(float volume) override { post(&Mixer::setVolume, volume); }
    void setPitch(float pitch) override { post(&Mixer::setPitch, pitch); }

private:
    template <class Operation, class... Arguments>
    void post(Operation operation, Arguments... arguments) {
        // Holds copies and not `this`, because the order posted by a source's destructor runs when
        // the source may be gone.
        _audio.post([=, channel = _channel](Mixer& mixer) { (mixer.*operation)(channel, arguments...); });
    }

    OpenAlAudio& _audio;
    int _channel;
};

std::unique_ptr<AudioSource> OpenAlAudio::makeSource() {
    return std::make_unique<ChannelSource>(*this, _channels++);
}

} // namespace

std::unique_ptr<Audio> makeOpenAlAudio(std::filesystem::path assets) {
    return std::make_unique<OpenAlAudio>(std::move(assets));
}

} // namespace lt
