#pragma once
// A fetched page as the desktop's web view shows it: lines of text, some of them links. Markup only
// decides where lines break and which texts lead somewhere; scripts, styles and the head show nothing.
#include <string>
#include <vector>

namespace device::webview {

struct WebLine {
    std::string text;
    // Where the line leads, as written in the page; empty for plain text.
    std::string href;
    bool heading = false;
};

// The lines of an HTML page, whitespace collapsed and the common entities decoded. Never fails: a
// broken page gives what could be read of it.
std::vector<WebLine> readPage(const std::string& html);

// `href` made absolute against the page's address; addresses with a scheme stay as they are.
std::string resolveLink(const std::string& pageUrl, const std::string& href);

// The two texts of a request as the game is asked about it: "https://host/a" gives "https" and
// "host/a"; "native://close" gives "native" and "close".
struct SplitAddress {
    std::string scheme;
    std::string rest;
};
SplitAddress splitAddress(const std::string& url);

// Whether the view may fetch `url`: a web address equal to or below `base`, which is itself a web address.
bool mayFetch(const std::string& url, const std::string& base);

} // namespace device::webview
