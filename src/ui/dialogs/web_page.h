#pragma once

#include <string>

namespace lt {

/// Opens a web page in the browser. Where none opens it, a message says so and shows the address, which it offers
/// to copy. Answers whether the browser opened it.
bool openWebPage(const std::string& address);

} // namespace lt
