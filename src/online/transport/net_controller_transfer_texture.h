#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace lt {

/// Downloads images. Apart from the online client, so that stopping the polls does not abandon them.
class NetControllerTransferTexture : public Component {
public:
    using OnImage = std::function<void(const Sprite& image)>;

    static inline Ref<NetControllerTransferTexture> Instance;
    static Ref<NetControllerTransferTexture> Build() { return Instance; }

    int maxsendtexture = 1;

    /// The sprite is empty when what came is huge or no image. A failed download never answers.
    void GetNetTexture2D(const std::string& _url, OnImage response) {
        startRoutine(WebRequestPostImage(_url, std::move(response)));
    }

protected:
    void awake() override { Instance = this; }

private:
    Routine WebRequestPostImage(std::string url, OnImage response) const;
};

} // namespace lt
