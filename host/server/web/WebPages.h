#pragma once
// The pages the game opens in its web view: the terms of use, the announcements and the legal documents. Each is a
// short page whose last link, "native://close", asks the game to close the view.
#include <optional>
#include <string>
#include <string_view>

namespace server::web {

// The prefix of every page's path on the server's port.
constexpr std::string_view PAGE_PREFIX = "/webview/";

// The HTML of the page at `path` (with its prefix), or nothing when there is none.
std::optional<std::string> pageAt(std::string_view path);

} // namespace server::web
