/*
 * Replaces the last speech bubble with a new one, sizes it to its text and then places it by the
 * speaker.
 */
#include "ui/messages/popup_message_cloud.h"

#include "ui/sound/audio_controller.h"

namespace lt {

void PopupMessageCloud::SetNetMessage(const std::string& text, Speaker& player, Node& layerplace, Color color,
                                      bool destroyafter) {
    AudioController::Instance->PlayMessage();
    destroyNode(OnceMessage);

    prefTextMessageCloud& bubble = prefTextMessage.instantiate(layerplace);
    // Held twice: here for the next message to replace, and by the speaker to destroy along with
    // itself.
    OnceMessage = player.CloudMessage = bubble.node();
    bubble.SetText(text);
    bubble.setBGColor(color);

    const Node& textArea = bubble.text->node();
    // A text 40 high with offsets of -12 and 8 gives 60.
    bubble.SetBGSize(bubble.text->preferredHeight() + std::abs(textArea.offsetMax().y) +
                     std::abs(textArea.offsetMin().y));
    bubble.node().setHeight(std::abs(bubble.bgimage->offsetMin().y));
    bubble.RunAnimate(destroyafter);

    auto& view = bubble.node().getOrAdd<MessageToView>();
    view.follow = player.avatarIcon();
    view.beside = player.node();
    view.place();
}

} // namespace lt
