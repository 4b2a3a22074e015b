/*
 * Answers a web view path with a complete HTML page built from a fixed table. pageAt searches the
 * table for an exact path and render wraps the entry's title and body in the shared frame. Nothing
 * is cached or changed at run time, so each call returns a fresh string of its own.
 */
#include "server/web/WebPages.h"

#include <array>

namespace server::web {

namespace {

// The views point at string literals, which live as long as the program, so a Page can be copied
// freely.
struct Page {
    std::string_view path;
    std::string_view title;
    std::string_view body;
};

// The size must match the number of entries: one entry too many does not compile, while a size too
// large leaves blank pages at the end that would answer an empty path.
constexpr std::array<Page, 8> PAGES = {{
    {"/webview/agreement/detail", "利用規約",
     "<p>This is the sample terms of use of the local server.</p>"
     "<p>1. Play fair and be kind to other players.</p>"
     "<p>2. Your progress is kept on this server only.</p>"
     "<p>3. The sample content may change at any time.</p>"},
    {"/webview/announce/list", "お知らせ",
     "<p>Welcome to the local server.</p>"
     "<p>No announcements today.</p>"},
    {"/webview/lottery/detail", "ガチャ詳細",
     "<p>Rare Draw and Rare Draw x11: rarity 4, 20%; rarity 2, 80%.</p>"
     "<p>Partner Draw: rarity 2, 100%, each of its five units alike.</p>"},
    {"/webview/privacy/detail", "プライバシーポリシー",
     "<p>The local server keeps your player record, units and mail on this machine only.</p>"
     "<p>Nothing is shared with anyone else.</p>"},
    {"/webview/copyright/detail", "コピーライト",
     "<p>Morvenquil Reversi, its pictures, sounds and texts are sample content of this project.</p>"},
    {"/webview/settlement/detail", "資金決済法に基づく表示",
     "<p>Jewels bought in the desktop store cost nothing: no money changes hands.</p>"
     "<p>Jewels do not expire.</p>"},
    {"/webview/commerce/detail", "特定商取引法に基づく表示",
     "<p>The desktop store sells nothing for money. Its purchases are samples.</p>"},
    {"/webview/credit/list", "クレジット", "<p>Design, programming, pictures and sounds: the Morvenquil team.</p>"},
}};

// Title and body go in without escaping, so both must already be valid HTML; a plain "<" or "&" in
// a title would have to be written as an entity.
std::string render(const Page& page) {
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>";
    html += page.title;
    html += "</title></head><body><h1>";
    html += page.title;
    html += "</h1>";
    html += page.body;
    html += "<p><a href=\"native://close\">Close</a></p></body></html>";
    return html;
}

} // namespace

// The whole path must match, prefix included and case respected. A trailing slash or a query after
// the path therefore finds nothing.
std::optional<std::string> pageAt(std::string_view path) {
    for (const Page& page : PAGES)
        if (page.path == path) return render(page);
    return std::nullopt;
}

} // namespace server::web
