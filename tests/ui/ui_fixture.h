#pragma once

#include "model/model_lifetime.h"
#include "scene_support/test_scene.h"
#include "screens/common/common.h"
#include "text/language.h"

#include <gmock/gmock.h>

namespace lt {

/// A scene with nothing but what all screens share.
class UiTest : public testing::Test, public TestDevices {
protected:
    UiTest() {
        buildTogether([this] {
            buildServices(canvas());
            stage = canvas().addChild("stage").stretch();
            buildQuestions(canvas());
            // The stage stands for the game screen.
            buildToasts(canvas(), *stage);
        });
    }
    ~UiTest() override { Language::selectlang = 0; }

    Node& canvas() { return _scene.canvas(); }
    Node& addBox(Vec2 size = {100, 100}) { return stage->addChild("box").setSizeDelta(size); }
    bool sleeps() { return !scene().secondsUntilNextFrame(); }

    Ref<Node> stage; ///< below the questions; the game screen, to the toasts

private:
    ModelLifetime _model;
    Scene _scene{devices(), Scene::referenceSize};
};

} // namespace lt
