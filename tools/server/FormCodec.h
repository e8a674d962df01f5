#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// "+" is a space, "%XX" a byte; a malformed escape is kept as written.
std::string UrlDecode(std::string_view text);
// "a=1&b=2" in order, repeats kept; a piece without "=" is a name with an empty value.
FormFields ParseForm(std::string_view body);

}  // namespace tools
