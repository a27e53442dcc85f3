#pragma once

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "model/config/core_config_controller.h"

namespace lt {

class MyInputField;

/// Edits the names of the local players, which are never empty and never equal.
class MenuNameEdit : public Component {
public:
    CoreConfigController& coreConfigController = CoreConfigController::CoreBuild();
    Template<MyInputField> prefPlayerNamenputField;
    std::vector<Ref<MyInputField>> prefPlayerNamescorelist;
    Ref<Node> Container; ///< holds the inputs and nothing else
    Ref<Node> ChangeInfo;

    /// Makes the inputs anew, hidden.
    void MakeNameEdit();
    /// Shows the inputs, or hides them.
    void VisibleList();
    void ActionOnEditNames(int index);
    void ActionOnEndEditNames(int index);

private:
    void showList(bool shown);
};

} // namespace lt
