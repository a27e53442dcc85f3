#pragma once

namespace lt {

class Field;

/// Gives the board its marker styles and their arrows.
void addMarkerStyles(Field& field);

} // namespace lt
