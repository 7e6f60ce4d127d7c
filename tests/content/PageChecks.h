#pragma once

#include "HtmlScan.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

// Threat pages are staged with the red step markers; basic-preparedness pages are not.
enum class PageKind { Threat, BasicPreparedness };

// Each check returns one readable line per fault; an empty list means the page passes.

// lang, a non-empty <title>, utf-8 charset, the phone viewport and the "kelvo.css" link.
[[nodiscard]] std::vector<std::string> documentProblems(const HtmlScan& page);

// Exactly one h1, first; going down, no heading level is skipped.
[[nodiscard]] std::vector<std::string> headingProblems(const HtmlScan& page);

// Every <img> carries a non-empty alt text.
[[nodiscard]] std::vector<std::string> imageProblems(const HtmlScan& page);

// No script, no event handler attribute, no <style> block or style attribute, no embedded frames.
[[nodiscard]] std::vector<std::string> activeContentProblems(const HtmlScan& page);

// Every src and href names a file the viewer stages flat beside the page ({pageName} is the
// page's base name), or an id of this page; the page shows its banner {pageName}0.png.
[[nodiscard]] std::vector<std::string> referenceProblems(const HtmlScan& page,
                                                         std::string_view pageName, PageKind kind);

} // namespace content
