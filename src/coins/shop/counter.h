#pragma once

#include "coins/shop/counter_event_controller.h"
#include "engine/scene/node.h"

namespace lt {

class Label;

/// A number that counts to each new value, on a background that bounces.
class Counter : public Component {
public:
    using CounterEvent = CounterEventController::CounterEvent;

    Ref<Node> background;
    Ref<Label> label;

    /// `fast` changes nothing: `SetFastLabel` is the one that jumps.
    void SetLabel(int value, bool fast);
    void SetFastLabel(int value) { countTo(value, 0); }
    void IconEffect();

protected:
    Counter() = default;

    virtual void isAnime(const CounterEvent& /*sender*/) { IconEffect(); }
    virtual void isCount(const CounterEvent& /*sender*/, int value) { SetLabel(value, false); }
    void follow(CounterEvent& event);
    void onEnable() override;

private:
    void countTo(int value, float seconds);

    int _value = 0;
};

/// Shows the wallet.
class CounterCoins : public Counter {
protected:
    void awake() override { follow(CounterEventController::Build().counter_coins); }
};

/// Shows the turn player's bonus coins, and hides its node while there are none.
class CounterCoinsBonus : public Counter {
protected:
    void awake() override { follow(CounterEventController::Build().counter_bonus); }
    void isCount(const CounterEvent& sender, int value) override;
};

} // namespace lt
