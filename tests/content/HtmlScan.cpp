#include "HtmlScan.h"

#include <cctype>

namespace content {

namespace {

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Parses the inside of "<...>" (without the brackets).
HtmlTag parseTag(std::string_view inner) {
    HtmlTag tag;
    std::size_t i = 0;
    if (i < inner.size() && inner[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < inner.size() && !isSpace(inner[i]) && inner[i] != '/')
        ++i;
    tag.name = lower(inner.substr(nameStart, i - nameStart));
    while (i < inner.size()) {
        while (i < inner.size() && (isSpace(inner[i]) || inner[i] == '/'))
            ++i;
        const std::size_t attrStart = i;
        while (i < inner.size() && !isSpace(inner[i]) && inner[i] != '=' && inner[i] != '/')
            ++i;
        if (i == attrStart)
            break;
        const std::string attrName = lower(inner.substr(attrStart, i - attrStart));
        std::string value;
        while (i < inner.size() && isSpace(inner[i]))
            ++i;
        if (i < inner.size() && inner[i] == '=') {
            ++i;
            while (i < inner.size() && isSpace(inner[i]))
                ++i;
            if (i < inner.size() && (inner[i] == '"' || inner[i] == '\'')) {
                const char quote = inner[i++];
                const std::size_t end = inner.find(quote, i);
                const std::size_t stop = end == std::string_view::npos ? inner.size() : end;
                value = std::string(inner.substr(i, stop - i));
                i = stop + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < inner.size() && !isSpace(inner[i]))
                    ++i;
                value = std::string(inner.substr(valueStart, i - valueStart));
            }
        }
        tag.attributes.emplace(attrName, value);
    }
    return tag;
}

void appendText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            const std::size_t end = text.find(';', i);
            if (end != std::string_view::npos && end - i <= 10) {
                out += ' ';
                i = end;
                continue;
            }
        }
        out += text[i];
    }
    out += ' ';
}

} // namespace

HtmlScan scanHtml(std::string_view html) {
    HtmlScan scan;
    bool inBody = false;
    bool inTitle = false;
    std::size_t i = 0;
    while (i < html.size()) {
        const std::size_t open = html.find('<', i);
        const std::string_view text =
            html.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i);
        if (inBody)
            appendText(scan.bodyText, text);
        if (inTitle)
            scan.title += text;
        if (!scan.tags.empty())
            scan.tags.back().textAfter += text;
        if (open == std::string_view::npos)
            break;
        if (html.substr(open, 4) == "<!--") {
            const std::size_t end = html.find("-->", open + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const std::size_t close = html.find('>', open);
        const std::size_t stop = close == std::string_view::npos ? html.size() : close;
        const std::string_view inner = html.substr(open + 1, stop - open - 1);
        i = stop + 1;
        if (!inner.empty() && inner.front() == '!')
            continue; // doctype
        HtmlTag tag = parseTag(inner);
        if (tag.name == "body")
            inBody = !tag.closing;
        if (tag.name == "title")
            inTitle = !tag.closing;
        scan.tags.push_back(std::move(tag));
    }
    return scan;
}

int wordCount(std::string_view text) {
    int words = 0;
    bool inToken = false;
    bool tokenHasWordChar = false;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || isSpace(text[i]);
        if (space) {
            if (inToken && tokenHasWordChar)
                ++words;
            inToken = false;
            tokenHasWordChar = false;
            continue;
        }
        inToken = true;
        if (std::isalnum(static_cast<unsigned char>(text[i])) != 0)
            tokenHasWordChar = true;
    }
    return words;
}

} // namespace content
