#pragma once

#include "engine/scene/template.h"
#include "ui/messages/bubble.h"
#include "ui/messages/speaker.h"

namespace lt {

/// Shows the speech bubble; there is one at a time.
class PopupMessageCloud : public Component {
public:
    static inline Ref<PopupMessageCloud> Instance;
    static Ref<PopupMessageCloud> Build() { return Instance; }

    Template<prefTextMessageCloud> prefTextMessage;
    Ref<Node> OnceMessage;

    /// `text` is rich text. The bubble becomes the last child of `layerplace`; with `destroyafter` it goes by itself.
    void SetNetMessage(const std::string& text, Speaker& player, Node& layerplace, Color color, bool destroyafter);

protected:
    void awake() override { Instance = this; }
};

} // namespace lt
