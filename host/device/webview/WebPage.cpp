/*
 * Turns HTML into lines of text and works out where links lead. readPage walks the page from front
 * to back, handing tags to readTag and ampersands to readEntity; both write into one LineBuilder
 * and return the index where reading goes on. The builder keeps the open line with the link and
 * heading in force, and closes that line before either changes, so a line carries one address at
 * most. The address functions at the end share no state with this and work on plain texts.
 */
#include "device/webview/WebPage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace device::webview {

namespace {

// Tags whose content is never shown.
constexpr std::array<std::string_view, 4> HIDDEN_TAGS = {"script", "style", "head", "title"};
// Tags that end a line where they open or close.
constexpr std::array<std::string_view, 16> BLOCK_TAGS = {"br",    "p",  "div", "li", "tr", "hr", "ul", "ol",
                                                         "table", "h1", "h2",  "h3", "h4", "h5", "h6", "section"};

struct Entity {
    std::string_view name;
    std::string_view text;
};
constexpr std::array<Entity, 7> ENTITIES = {
    {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"#39", "'"}, {"apos", "'"}, {"nbsp", " "}}};
constexpr std::size_t LONGEST_ENTITY = 6;

bool isWeb(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// Works byte by byte and keeps the length, so an index found in the lowered copy fits the original
// text too.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The value of attribute `name` inside a tag's text, quoted or not; empty when absent.
std::string attribute(const std::string& tag, const std::string& name) {
    // Only the name is sought in the lowered copy; the value is cut from the tag itself and keeps
    // its case. In the tag text a HREF="/Shop" the name is found at 2, the equals sign at 6, and
    // the value starts at 8.
    const std::string lowered = lower(tag);
    std::size_t at = 0;
    while ((at = lowered.find(name, at)) != std::string::npos) {
        std::size_t i = at + name.size();
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(lowered[at - 1]));
        while (i < tag.size() && tag[i] == ' ') ++i;
        // Whitespace must stand before the name and an equals sign after it, so "data-href" is
        // passed over and the search goes on behind it.
        if (!startsWord || i >= tag.size() || tag[i] != '=') {
            at += name.size();
            continue;
        }
        for (++i; i < tag.size() && tag[i] == ' ';) ++i;
        const char quote = i < tag.size() && (tag[i] == '"' || tag[i] == '\'') ? tag[i] : 0;
        const std::size_t start = quote ? i + 1 : i;
        std::size_t end = start;
        // A quoted value runs to the same kind of quote, an unquoted one to the next whitespace;
        // failing that, it takes the rest of the tag.
        while (end < tag.size() && (quote ? tag[end] != quote : !std::isspace(static_cast<unsigned char>(tag[end]))))
            ++end;
        return tag.substr(start, end - start);
    }
    return {};
}

// Builds lines from text runs and tags, one character of whitespace between words.
class LineBuilder {
public:
    // Whitespace is only noted, and written once the next word begins: "  a   b " becomes "a b",
    // with nothing at either end.
    void text(char c) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            pendingSpace_ = !current_.empty();
            return;
        }
        if (pendingSpace_) current_ += ' ';
        pendingSpace_ = false;
        current_ += c;
    }
    // A space from an entity is stored as the byte 1, which isspace does not count, so it escapes
    // the collapsing; endLine turns it back.
    void literal(std::string_view piece) {
        for (char c : piece) text(c == ' ' ? '\x01' : c);
    }
    void endLine() {
        std::replace(current_.begin(), current_.end(), '\x01', ' ');
        // An empty line is dropped, so block tags in a row leave no gaps; one holding just a
        // decoded nbsp stays, as a single space.
        if (!current_.empty()) lines_.push_back({current_, href_, heading_});
        current_.clear();
        pendingSpace_ = false;
    }
    // The line is closed first, so that text before the link does not take its address.
    void startLink(std::string href) {
        endLine();
        href_ = std::move(href);
    }
    void endLink() {
        endLine();
        href_.clear();
    }
    void setHeading(bool heading) {
        endLine();
        heading_ = heading;
    }
    std::vector<WebLine> finish() {
        endLine();
        return std::move(lines_);
    }

private:
    std::vector<WebLine> lines_;
    std::string current_;
    std::string href_;
    bool heading_ = false;
    bool pendingSpace_ = false;
};

// Decodes the entity at `html[at]` ('&') into `out`; gives the index after it.
std::size_t readEntity(const std::string& html, std::size_t at, LineBuilder& out) {
    const std::size_t end = html.find(';', at);
    if (end != std::string::npos && end - at <= LONGEST_ENTITY + 1) {
        const std::string_view name(html.data() + at + 1, end - at - 1);
        for (const Entity& entity : ENTITIES)
            if (entity.name == name) {
                out.literal(entity.text);
                return end + 1;
            }
    }
    // No known name: the ampersand is shown as it is, and what follows is read as ordinary text.
    out.text('&');
    return at + 1;
}

// Handles the tag whose text (between "<" and ">") is `tag`; gives where reading goes on.
std::size_t readTag(const std::string& html, const std::string& tag, std::size_t after, LineBuilder& out) {
    const bool closing = !tag.empty() && tag[0] == '/';
    std::size_t nameEnd = closing ? 1 : 0;
    while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd]))) ++nameEnd;
    const std::string name = lower(tag.substr(closing ? 1 : 0, nameEnd - (closing ? 1 : 0)));
    if (!closing && among(HIDDEN_TAGS, name)) {
        // An unclosed hidden tag hides the rest of the page.
        const std::size_t close = lower(html).find("</" + name, after);
        const std::size_t end = close == std::string::npos ? close : html.find('>', close);
        return end == std::string::npos ? html.size() : end + 1;
    }
    if (name == "a") {
        closing ? out.endLink() : out.startLink(attribute(tag, "href"));
    } else if (name.size() == 2 && name[0] == 'h' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        out.setHeading(!closing);
    } else if (among(BLOCK_TAGS, name)) {
        out.endLine();
    }
    return after;
}

} // namespace

std::vector<WebLine> readPage(const std::string& html) {
    LineBuilder out;
    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] == '<') {
            const std::size_t end = html.find('>', i);
            // A "<" that is never closed ends the reading; the text before it is still returned.
            if (end == std::string::npos) break;
            i = readTag(html, html.substr(i + 1, end - i - 1), end + 1, out);
        } else if (html[i] == '&') {
            i = readEntity(html, i, out);
        } else {
            out.text(html[i++]);
        }
    }
    return out.finish();
}

std::string resolveLink(const std::string& pageUrl, const std::string& href) {
    const std::size_t colon = href.find(':');
    // A colon before the first slash marks a scheme; in "a/b:c" the colon belongs to the path, so
    // the address is relative.
    if (colon != std::string::npos && href.find('/') > colon) return href;
    const std::size_t hostStart = pageUrl.find("://");
    const std::size_t pathStart = hostStart == std::string::npos ? 0 : pageUrl.find('/', hostStart + 3);
    const std::string origin = pathStart == std::string::npos ? pageUrl : pageUrl.substr(0, pathStart);
    if (!href.empty() && href[0] == '/') return origin + href;
    // The query is cut off before the last slash is sought: for a page at "/a?next=/b/c" the
    // folder is "/", not "/a?next=/b/".
    const std::string page = pageUrl.substr(0, pageUrl.find_first_of("?#"));
    const std::size_t lastSlash = page.rfind('/');
    const std::string folder =
        pathStart == std::string::npos || lastSlash < pathStart ? origin + "/" : page.substr(0, lastSlash + 1);
    return folder + href;
}

SplitAddress splitAddress(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return {"", url};
    // Some schemes have no slashes: "tel:123" splits into "tel" and "123".
    const std::size_t rest = url.compare(colon, 3, "://") == 0 ? colon + 3 : colon + 1;
    return {lower(url.substr(0, colon)), url.substr(rest)};
}

bool mayFetch(const std::string& url, const std::string& base) {
    // An unset base fails here, so nothing may be fetched before one is given. The test also
    // ensures that base is not empty, which back() below needs.
    if (!isWeb(url) || !isWeb(base)) return false;
    // Dot segments would climb out of the base's folder.
    if (url.find("/../") != std::string::npos) return false;
    // The base's host must end where the address's does: "http://a:1/x" never admits "http://a:12/x".
    const std::string root = base.back() == '/' ? base : base + "/";
    return url == base || url.rfind(root, 0) == 0;
}

} // namespace device::webview
