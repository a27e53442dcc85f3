#include "screens/scene.h"

#include "engine/graphics/label.h"

namespace lt {

void buildScene(Node& canvas) {
    canvas.addChild("title").stretch().add<Label>("Lettertrail", TextStyle{.fontSize = 64});
}

} // namespace lt
