#pragma once

#include "engine/controls/text_input.h"
#include "engine/graphics/label.h"

namespace lt {

/// A text input with its caption. A `Button` on this node passes its clicks on to the input.
class MyInputField : public Component {
public:
    Ref<TextInput> tMP_InputField;
    Ref<Label> AboveLabel;

    /// The caption no longer follows the language by itself.
    void AboveReplaceLocallization(const std::string& text);

protected:
    void start() override;
};

} // namespace lt
