#pragma once

#include "board/touch/tap_controller.h"

namespace lt {

/// Hands the board's touches to the board.
class ActionController : public Component {
public:
    static inline Ref<ActionController> Instance;
    static Ref<ActionController> Build() { return Instance; }

    Ref<TapController> tapController;

    void onCompletedResultat(const TapController::ResultatTap& resultat);

protected:
    void awake() override;
};

} // namespace lt
