#pragma once

#include "ui/panels/mono_panel.h"

namespace lt {

class Label;
class ScrollView;

/// Shows the licence agreement or the privacy policy.
class PanelEULA_PP : public MonoPanel {
public:
    static inline std::string mytxtEULA;
    static inline std::string mytxtPP;

    Ref<Label> title;
    Ref<Label> Text;
    Ref<ScrollView> scrollRect; ///< its content takes the height of the text

    void ShowEULA();
    void ShowPP();
    void ActionBack() override;

protected:
    void awake() override;

private:
    void show(const std::string& heading, const std::string& text);
};

} // namespace lt
