#pragma once

#include <set>
#include <string>

namespace lt::server {

/// Every line that the game sends in its chat, in either language: its phrases, and what it says on a friend
/// request and a like. Nothing else is passed on.
const std::set<std::string, std::less<>>& chatLines();

} // namespace lt::server
