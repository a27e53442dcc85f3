#pragma once

#include "ui/panels/mono_panel.h"

namespace lt {

class Image;
class Label;

/// The full-screen house card. It can be closed at any time. When its countdown ends, a rewarding card waits for the
/// user to collect, and any other closes.
class HouseCard : public MonoPanel {
public:
    static constexpr int countdownSeconds = 5;

    std::vector<Ref<Node>> pitches; ///< each showing takes the next
    Ref<Node> countdown;            ///< holds the four below
    Ref<Label> secondsLeft;
    Ref<Image> progress;
    Ref<Node> rewardNote;
    Ref<Node> closingNote;
    Ref<Button> Button_collect;

    /// `closed` learns whether the countdown had ended.
    void present(bool rewarding, std::function<void(bool)> closed);
    /// Hides the card without a call to `closed`.
    void withdraw();
    bool presenting() const { return _closed != nullptr; }
    void ActionBack() override;

protected:
    void awake() override;

private:
    void showNextPitch();
    Routine countDown(bool rewarding);

    std::function<void(bool)> _closed;
    RoutineHandle _countdown;
    size_t _showings = 0;
    bool _watched = false;
};

} // namespace lt
