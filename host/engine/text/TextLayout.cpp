/*
 * Breaks styled text into measured lines. layoutText normalizes each span and tokenize cuts it
 * into words, runs of spaces, tabs, breaks and single characters. LineBuilder then adds the tokens
 * in order to an open line, closing it at a break or when the next piece would pass the width.
 * Widths come from the caller's TextMeasure. Tokens are views into the normalized strings, which
 * must stay in place until the last token is added; finish comes last, as it moves the block out.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cassert>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

enum class E_Token { Word, Glyph, Space, Tab, Newline };

struct Token {
    E_Token kind = E_Token::Glyph;
    std::size_t style = 0;
    std::string_view text;
};

// Scripts written with spaces between words (Latin, Greek, Cyrillic...) take one or two bytes; the wide
// scripts (kana, kanji) and symbols take three or more and may break anywhere.
bool isWordCharacter(std::string_view character) { return character.size() <= 2 && character != " "; }

// UTF-8 length of the characters of the wide scripts.
constexpr std::size_t WIDE_CHARACTER_BYTES = 3;

// Appends to `tokens`: "ab  か" gives a word "ab", a space token of two spaces and a glyph "か".
void tokenize(std::size_t style, std::string_view text, std::vector<Token>& tokens) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view character = utf8::characterAt(text, i);
        const std::size_t length = character.size();
        E_Token kind = E_Token::Glyph;
        // Break and tab are tested before isWordCharacter, which would accept both as short
        // characters.
        if (character == "\n")
            kind = E_Token::Newline;
        else if (character == "\t")
            kind = E_Token::Tab;
        else if (character == " ")
            kind = E_Token::Space;
        else if (isWordCharacter(character))
            kind = E_Token::Word;
        // Words and runs of spaces grow; every other token is one character.
        const bool grows = kind == E_Token::Word || kind == E_Token::Space;
        // The address check keeps a view inside one string, so two spans of the same style still
        // give separate tokens.
        if (grows && !tokens.empty() && tokens.back().kind == kind && tokens.back().style == style &&
            tokens.back().text.data() + tokens.back().text.size() == character.data()) {
            tokens.back().text = std::string_view(tokens.back().text.data(), tokens.back().text.size() + length);
        } else {
            tokens.push_back({kind, style, character});
        }
        i += length;
    }
}

// Holds one open line. `newRun_` forces the next text into a run of its own after a tab;
// `wrapped_` is set from a wrap until something is appended or the line ends.
class LineBuilder {
public:
    LineBuilder(const TextMeasure& measure, int maxWidth) : measure_(measure), maxWidth_(maxWidth) {}

    void add(const Token& token) {
        // Set before the switch because finishLine takes an empty line's height from it.
        style_ = token.style;
        switch (token.kind) {
        case E_Token::Newline: finishLine(); return;
        case E_Token::Tab: addTab(token.style); return;
        case E_Token::Space: addSpace(token); return;
        case E_Token::Word: addWord(token); return;
        case E_Token::Glyph: addPiece(token); return;
        }
    }

    TextBlock finish(bool anyText) {
        // "a\n" yields two lines, the second empty; input without tokens yields none.
        if (anyText) finishLine();
        for (const TextLine& line : block_.lines) {
            block_.width = std::max(block_.width, line.width);
            block_.height += line.height;
        }
        return std::move(block_);
    }

private:
    bool overflows(int width) const { return maxWidth_ > 0 && width > maxWidth_; }

    // The line's width if `token` joined it.
    int widthWith(const Token& token) const {
        if (joinsLastRun(token)) {
            const TextRun& run = line_.runs.back();
            // Measures the joined text as a whole, so kerning across the join counts.
            return run.x + measure_.advance(token.style, run.text + std::string(token.text));
        }
        return line_.width + measure_.advance(token.style, token.text);
    }

    bool joinsLastRun(const Token& token) const {
        return !newRun_ && !line_.runs.empty() && line_.runs.back().style == token.style;
    }

    void append(const Token& token) {
        const int width = widthWith(token);
        // A new run starts at the line's current width: after 20 pixels of text, a piece 8 wide in
        // another style gets x 20 and brings the line to 28.
        if (!joinsLastRun(token)) line_.runs.push_back({token.style, std::string(), line_.width, 0});
        TextRun& run = line_.runs.back();
        run.text += token.text;
        run.width = width - run.x;
        line_.width = width;
        newRun_ = false;
        wrapped_ = false;
    }

    void addPiece(const Token& token) {
        // A line without runs takes the piece even if it is too wide, since wrapping would only
        // add an empty line.
        if (!overflows(widthWith(token)) || line_.runs.empty()) {
            append(token);
            return;
        }
        // Closing marks and small kana never start a line: the character before them moves down too.
        const std::size_t carriedStyle = line_.runs.back().style;
        // With characters 10 wide and a width of 30, "あいう。" becomes "あい" and "う。". The carried
        // text is a copy, because wrap gives the old line away.
        std::string carried = token.kind == E_Token::Glyph && neverStartsLine(token.text) ? takeLastWide() : "";
        wrap();
        if (!carried.empty()) append({E_Token::Glyph, carriedStyle, carried});
        append(token);
    }

    static bool neverStartsLine(std::string_view character) {
        static constexpr std::string_view CLOSING = "、。，．・：；？！ー）」』】〉》〕］｝…‥"
                                                    "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
        return CLOSING.find(character) != std::string_view::npos;
    }

    // Removes the line's last character when it is a wide one and not all the line holds; "" otherwise.
    std::string takeLastWide() {
        TextRun& run = line_.runs.back();
        // Steps back over UTF-8 continuation bytes to just past the lead byte: in "いう", six bytes,
        // it stops at 4, so the last character begins at 3.
        std::size_t start = run.text.size();
        while (start > 0 && (static_cast<unsigned char>(run.text[start - 1]) & 0xC0) == 0x80) --start;
        // The run's only character stays (or a run of stray bytes): moving it would leave nothing behind.
        if (start <= 1) return "";
        const std::size_t lead = start - 1;
        if (run.text.size() - lead < WIDE_CHARACTER_BYTES) return "";
        std::string last = run.text.substr(lead);
        run.text.resize(lead);
        // Measured again rather than subtracted, since kerning may have tied the removed character
        // to the one before.
        run.width = measure_.advance(run.style, run.text);
        line_.width = run.x + run.width;
        return last;
    }

    // A word wider than a whole line is cut between characters.
    void addWord(const Token& token) {
        if (!overflows(widthWith(token))) {
            append(token);
            return;
        }
        // Tries a fresh line before cutting. With characters 10 wide and a width of 50, "abcdefg"
        // after other text moves down, is still too wide, and becomes "abcde" and "fg".
        if (!line_.runs.empty()) wrap();
        if (!overflows(widthWith(token))) {
            append(token);
            return;
        }
        for (std::size_t i = 0; i < token.text.size();) {
            const std::string_view character = utf8::characterAt(token.text, i);
            addPiece({E_Token::Glyph, token.style, character});
            i += character.size();
        }
    }

    // Spaces at a wrap vanish: none ends a wrapped line, none starts the next.
    void addSpace(const Token& token) {
        // After an explicit break `wrapped_` is false, so indentation there is kept.
        if (wrapped_) return;
        if (overflows(widthWith(token))) {
            wrap();
            return;
        }
        append(token);
    }

    void addTab(std::size_t style) {
        // At least 1, so a font whose space has no advance cannot cause a division by zero.
        const int stop = std::max(1, TAB_STOP_SPACES * measure_.advance(style, " "));
        // With a stop of 20, width 13 moves to 20 and width 20 moves on to 40.
        const int next = (line_.width / stop + 1) * stop;
        if (overflows(next)) {
            wrap();
            return;
        }
        // The gap has no run of its own; it exists only as the x of the run that follows.
        line_.width = next;
        newRun_ = true;
    }

    void wrap() {
        finishLine();
        // Must follow finishLine, which clears the flag.
        wrapped_ = true;
    }

    void finishLine() {
        trimTrailingSpaces();
        // Starts from the latest token's style so that a line without runs has a height; the runs
        // can only raise it.
        line_.height = measure_.lineHeight(style_);
        line_.ascent = measure_.ascent(style_);
        for (const TextRun& run : line_.runs) {
            line_.height = std::max(line_.height, measure_.lineHeight(run.style));
            line_.ascent = std::max(line_.ascent, measure_.ascent(run.style));
        }
        block_.lines.push_back(std::move(line_));
        line_ = TextLine();
        newRun_ = false;
        wrapped_ = false;
    }

    // Trailing spaces would push right-aligned and centred lines off their place.
    void trimTrailingSpaces() {
        if (line_.runs.empty()) return;
        TextRun& run = line_.runs.back();
        const std::size_t end = run.text.find_last_not_of(' ');
        // A run made only of spaces is left alone.
        if (end == std::string::npos || end + 1 == run.text.size()) return;
        run.text.resize(end + 1);
        run.width = measure_.advance(run.style, run.text);
        line_.width = run.x + run.width;
    }

    const TextMeasure& measure_;
    const int maxWidth_;
    TextBlock block_;
    TextLine line_;
    std::size_t style_ = 0;
    bool newRun_ = false;
    bool wrapped_ = false;
};

} // namespace

std::string normalizeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up pass the control character test below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            out += '\n';
            // Skips the second half of a pair, so "\r\n" gives one break and not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n' || c == '\t' || c >= 0x20) {
            if (c != 0x7F) out += static_cast<char>(c);
        }
    }
    return out;
}

TextBlock layoutText(const std::vector<TextSpan>& spans, const TextMeasure& measure, int maxWidth) {
    assert(maxWidth >= 0);
    std::vector<std::string> texts;
    // Needed for the views: if the vector grew, short strings stored inside their objects would
    // move and leave earlier tokens dangling.
    texts.reserve(spans.size());
    std::vector<Token> tokens;
    for (const TextSpan& span : spans) {
        texts.push_back(normalizeLineBreaks(span.text));
        tokenize(span.style, texts.back(), tokens);
    }
    LineBuilder builder(measure, maxWidth);
    for (const Token& token : tokens) builder.add(token);
    return builder.finish(!tokens.empty());
}

} // namespace engine
