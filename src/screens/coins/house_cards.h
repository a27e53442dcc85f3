#pragma once

namespace lt {

class Node;

/// The stand-in for an advertising network, with its banner strip and its full-screen card.
void houseCards(Node& parent);

} // namespace lt
