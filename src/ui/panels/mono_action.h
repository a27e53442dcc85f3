#pragma once

#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_input.h"
#include "engine/controls/toggle.h"

namespace lt {

/// The base of the components that bind controls. A binder replaces the control's listeners, so a panel may bind
/// again whenever it is shown, and binding never calls the callback. Bind only controls that go when you go.
class MonoAction : public Component {
public:
    static void SetButton(const Ref<Button>& button, std::function<void()> call);
    /// The toggle shows the user's choice even if `call` set it otherwise. The same holds for a dropdown.
    static void SetToggle(const Ref<Toggle>& toggle, std::function<void(bool)> call, bool initial);
    static void SetDropDown(const Ref<Dropdown>& dropdown, std::function<void(int)> call, int initial);
    static void SetDropDown(const Ref<Dropdown>& dropdown, std::function<void(int)> call,
                            std::vector<DropdownOption> optiondata, int initial);
    static void SetDropDown(const Ref<Dropdown>& dropdown, std::function<void(int)> call,
                            const std::vector<std::string>& optiondata, int initial);
    static void SetInputField(const Ref<TextInput>& inputfield, std::function<void(std::string)> onEndEdit,
                              std::function<void(std::string)> onValueChanged = {});
    static void SetSlider(const Ref<Slider>& slider, std::function<void(float)> call, float initial);
};

} // namespace lt
