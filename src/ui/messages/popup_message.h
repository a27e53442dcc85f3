#pragma once

#include "engine/scene/template.h"
#include "ui/messages/toast.h"

namespace lt {

/// Toasts: short rich texts that stack up near the top of the screen and fade out, oldest first.
class PopupMessage : public Component {
public:
    static inline Ref<PopupMessage> Instance;
    static Ref<PopupMessage> Build() { return Instance; }

    Ref<Node> Panel;
    Ref<Node> content;
    Template<prefsettext> prefTextPopup;
    std::vector<Ref<prefsettext>> messagelist; ///< oldest first
    Ref<prefsettext> Once;
    Vec2 tsize;
    float offsetup = 10;
    int maxmessage = 2; ///< with more than these standing, a new toast clears all but the newest

    void SetTextFast(const std::string& text, Color color);
    /// A toast below the stack and apart from it, which replaces the last such one.
    void SetOnceFastText(const std::string& text, Color color);
    void FastClear();
    void DestroyAllPop() { destroyNodes(messagelist); }
    /// Every toast, the separate one too, fades out at once: for a screen that must stand clear.
    void FadeAway();
    /// From the top of `content` to the lower edge of the last toast standing, the separate one included.
    float stackHeight() const;

protected:
    void awake() override;

private:
    Vec2 slot(size_t index) const;
    prefsettext& popUp(const std::string& text, Color color);
    void closeUp(const Node& gone);
};

} // namespace lt
