#pragma once

namespace lt {

class Node;
class WordMaker;

/// The pill with the word, one touch high. The width that the caller gives its node is the most that it takes.
WordMaker& wordLabel(Node& parent);

} // namespace lt
