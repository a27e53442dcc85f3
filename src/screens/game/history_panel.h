#pragma once

namespace lt {

class GUIComposedWordList;
class Node;

/// The played words, hanging from the top of the state panel between two badges.
GUIComposedWordList& historyPanel(Node& statePanel);

} // namespace lt
