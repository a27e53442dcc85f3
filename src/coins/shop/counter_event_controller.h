#pragma once

#include "base/signal.h"
#include "model/model_lifetime.h"

namespace lt {

/// Lets any code update the coin counters without knowing where they are.
class CounterEventController {
public:
    struct CounterEvent {
        Signal<const CounterEvent&, int> point;
        Signal<const CounterEvent&> animepoint;

        /// The counters count to the value.
        void SetPoint(int value) const { point(*this, value); }
        /// The counters bounce.
        void AnimePoint() const { animepoint(*this); }
    };

    static inline CounterEventController* Instance = nullptr;
    static CounterEventController& Build() { return ModelLifetime::build(Instance); }

    CounterEvent counter_coins; ///< the wallet
    CounterEvent counter_bonus; ///< the turn player's bonus coins
};

} // namespace lt
