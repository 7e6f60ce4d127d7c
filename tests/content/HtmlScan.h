#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// One start or end tag, with its attributes (names lower-cased, values as written).
struct HtmlTag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attributes;
    std::string textAfter; // text between this tag and the next one, as written
};

// What the page checks need from a page: its tags in order and the text a reader sees.
struct HtmlScan {
    std::vector<HtmlTag> tags;
    std::string title;    // text of the <title> element
    std::string bodyText; // text outside tags after <body>, entities replaced by a space
};

// Splits a page into tags and text; comments and the doctype are skipped. Tolerant: a page that
// is not well formed still scans, so that the checks can say what is wrong with it.
[[nodiscard]] HtmlScan scanHtml(std::string_view html);

// Whitespace-separated tokens of the text that hold at least one letter or digit.
[[nodiscard]] int wordCount(std::string_view text);

} // namespace content
