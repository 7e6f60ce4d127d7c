#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace search {

// One sentence of a content page, with the section it stands in.
struct PageSentence {
    std::string section; // the heading of its section; "" before the first heading
    std::string anchor;  // the id of its section, for opening the page there; "" if none
    std::string text;    // the sentence as shown, tags removed and entities decoded
};

// The page's title and its sentences in reading order.
struct PageText {
    std::string title;
    std::vector<PageSentence> sentences;
};

// Reads the text of one of the application's own content pages: the <title>, then the text of
// every paragraph, list item, table cell and heading below <body>, split into sentences, each
// with the <h2> heading and the id of the <section> it is in. The table of contents (<nav>) and
// anything in <script> or <style> are left out. Not a general HTML parser: the pages are ours.
[[nodiscard]] PageText readPageText(std::string_view html);

} // namespace search
