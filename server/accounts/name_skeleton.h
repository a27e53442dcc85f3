#pragma once

#include <string>
#include <string_view>

namespace lt::server {

/// What a name looks like, whatever its case and script: two names with one skeleton are easily taken for each other,
/// as "Ann" and "аnn" with a Cyrillic а are.
std::string nameSkeleton(std::string_view name);

} // namespace lt::server
