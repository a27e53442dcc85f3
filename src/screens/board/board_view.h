#pragma once

namespace lt {

class Field;
class Node;

/// The board with its touch input and its replay hand. The caller places `FieldLayer`, and wires the cover, the word
/// label and the compass.
Field& boardView(Node& parent);

} // namespace lt
