#include "search/PageText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace search {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The character of an entity body ("amp", "#8217", "#x2019"); 0 for one we do not know.
std::uint32_t entityCode(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 11> kNamed{{
        {"amp", '&'},
        {"lt", '<'},
        {"gt", '>'},
        {"quot", '"'},
        {"apos", '\''},
        {"nbsp", ' '},
        {"ndash", 0x2013},
        {"mdash", 0x2014},
        {"rsquo", 0x2019},
        {"deg", 0xB0},
        {"hellip", 0x2026},
    }};
    if (name.size() > 1 && name[0] == '#') {
        try {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            return static_cast<std::uint32_t>(
                std::stoul(std::string(name.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10));
        } catch (...) {
            return 0;
        }
    }
    for (const auto& [entity, code] : kNamed) {
        if (entity == name) {
            return code;
        }
    }
    return 0;
}

// The value of attribute `name` in a tag's text (`section id="risk" class="x"`), or "".
std::string attribute(std::string_view tag, std::string_view name) {
    const std::string text = lower(tag);
    const std::string key = std::string(name) + "=\"";
    std::size_t at = 0;
    while ((at = text.find(key, at)) != std::string::npos) {
        if (at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]))) {
            const std::size_t start = at + key.size();
            const std::size_t end = tag.find('"', start);
            return end == std::string::npos ? std::string()
                                            : std::string(tag.substr(start, end - start));
        }
        at += key.size();
    }
    return {};
}

// Collapses runs of white space to one space and trims the ends.
std::string collapsed(std::string_view text) {
    std::string out;
    bool space = false;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !out.empty();
            continue;
        }
        if (space) {
            out += ' ';
            space = false;
        }
        out += c;
    }
    return out;
}

// Splits a block's text after ". ", "! " and "? " (and a closing quote after them).
std::vector<std::string> sentencesOf(const std::string& block) {
    std::vector<std::string> sentences;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < block.size(); ++i) {
        const char c = block[i];
        if ((c == '.' || c == '!' || c == '?') && block[i + 1] == ' ') {
            sentences.push_back(block.substr(start, i + 1 - start));
            start = i + 2;
        }
    }
    if (start < block.size()) {
        sentences.push_back(block.substr(start));
    }
    return sentences;
}

bool isBlock(std::string_view name) {
    static constexpr std::array<std::string_view, 9> kBlocks{"p",  "li", "td", "th",        "dt",
                                                             "dd", "h3", "h4", "figcaption"};
    return std::find(kBlocks.begin(), kBlocks.end(), name) != kBlocks.end();
}

} // namespace

PageText readPageText(std::string_view html) {
    PageText page;
    std::string section;
    std::string anchor;
    std::string block;   // text of the block being read
    std::string heading; // text of the <h2> or <title> being read
    enum class Reading { Nothing, Title, Heading, Body } reading = Reading::Nothing;
    int skipDepth = 0; // inside <nav>, <script> or <style>
    int blockDepth = 0;
    bool inBody = false;

    auto flushBlock = [&] {
        for (std::string& sentence : sentencesOf(collapsed(block))) {
            page.sentences.push_back({section, anchor, std::move(sentence)});
        }
        block.clear();
    };
    auto addText = [&](std::string_view text) {
        if (skipDepth > 0) {
            return;
        }
        if (reading == Reading::Title || reading == Reading::Heading) {
            heading += text;
        } else if (blockDepth > 0) {
            block += text;
        }
    };

    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos) {
                break;
            }
            std::string_view tag = html.substr(i + 1, end - i - 1);
            i = end + 1;
            const bool closing = !tag.empty() && tag[0] == '/';
            if (closing) {
                tag.remove_prefix(1);
            }
            const std::size_t nameEnd = tag.find_first_of(" \t\r\n/");
            const std::string name = lower(tag.substr(0, nameEnd));
            if (name == "nav" || name == "script" || name == "style") {
                skipDepth += closing ? -1 : 1;
                skipDepth = std::max(skipDepth, 0);
            } else if (name == "body") {
                inBody = !closing;
            } else if (name == "title") {
                reading = closing ? Reading::Nothing : Reading::Title;
                if (closing) {
                    page.title = collapsed(heading);
                    heading.clear();
                }
            } else if (name == "h1" || name == "h2") {
                if (!closing) {
                    reading = Reading::Heading;
                    heading.clear();
                } else {
                    reading = Reading::Body;
                    if (name == "h2") {
                        section = collapsed(heading);
                    }
                    heading.clear();
                }
            } else if (name == "section" && !closing) {
                anchor = attribute(tag, "id");
                section.clear();
            } else if (isBlock(name) && inBody) {
                if (closing) {
                    blockDepth = std::max(blockDepth - 1, 0);
                    if (blockDepth == 0) {
                        flushBlock();
                    }
                } else {
                    if (blockDepth > 0) {
                        flushBlock(); // a list inside a list item: the outer text so far
                    }
                    ++blockDepth;
                }
            } else if (name == "br") {
                addText(" ");
            }
            continue;
        }
        if (c == '&') {
            const std::size_t end = html.find(';', i);
            if (end != std::string_view::npos && end - i <= 10) {
                const std::uint32_t code = entityCode(html.substr(i + 1, end - i - 1));
                if (code != 0) {
                    std::string decoded;
                    appendUtf8(decoded, code);
                    addText(decoded);
                    i = end + 1;
                    continue;
                }
            }
        }
        const std::size_t next = html.find_first_of("<&", i + 1);
        addText(html.substr(i, (next == std::string_view::npos ? html.size() : next) - i));
        i = next == std::string_view::npos ? html.size() : next;
    }
    return page;
}

} // namespace search
