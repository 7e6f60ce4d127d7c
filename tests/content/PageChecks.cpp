#include "PageChecks.h"

#include <regex>
#include <set>

namespace content {

namespace {

const std::string* attribute(const HtmlTag& tag, const std::string& name) {
    const auto it = tag.attributes.find(name);
    return it == tag.attributes.end() ? nullptr : &it->second;
}

bool blank(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

int headingLevel(const HtmlTag& tag) {
    if (tag.closing || tag.name.size() != 2 || tag.name[0] != 'h' || tag.name[1] < '1' ||
        tag.name[1] > '6')
        return 0;
    return tag.name[1] - '0';
}

// The names the viewer stages beside every page: the stylesheet copy and the step markers.
bool isStagedSharedFile(const std::string& name, PageKind kind) {
    static const std::regex shared{R"(kelvo\.css|blue[1-9]\.png|rust[1-8]\.png)"};
    static const std::regex red{R"(red[1-8]\.png)"};
    return std::regex_match(name, shared) ||
           (kind == PageKind::Threat && std::regex_match(name, red));
}

// {page}{n}.png, n a decimal number without leading zeros, as the viewer numbers the series.
bool isOwnPicture(const std::string& name, std::string_view pageName) {
    if (name.rfind(pageName, 0) != 0)
        return false;
    static const std::regex number{R"((0|[1-9][0-9]*)\.png)"};
    return std::regex_match(name.substr(pageName.size()), number);
}

} // namespace

std::vector<std::string> documentProblems(const HtmlScan& page) {
    std::vector<std::string> problems;
    bool lang = false, charset = false, viewport = false, stylesheet = false;
    for (const HtmlTag& tag : page.tags) {
        if (tag.closing)
            continue;
        if (tag.name == "html") {
            const std::string* value = attribute(tag, "lang");
            lang = value && !blank(*value);
        } else if (tag.name == "meta") {
            if (const std::string* value = attribute(tag, "charset"))
                charset = charset || lower(*value) == "utf-8";
            const std::string* name = attribute(tag, "name");
            const std::string* content = attribute(tag, "content");
            if (name && content && lower(*name) == "viewport")
                viewport = viewport || content->find("width=device-width") != std::string::npos;
        } else if (tag.name == "link") {
            const std::string* rel = attribute(tag, "rel");
            const std::string* href = attribute(tag, "href");
            stylesheet =
                stylesheet || (rel && href && lower(*rel) == "stylesheet" && *href == "kelvo.css");
        }
    }
    if (!lang)
        problems.emplace_back("<html> has no lang");
    if (blank(page.title))
        problems.emplace_back("no <title> text");
    if (!charset)
        problems.emplace_back("no <meta charset=\"utf-8\">");
    if (!viewport)
        problems.emplace_back("no viewport meta with width=device-width");
    if (!stylesheet)
        problems.emplace_back("no stylesheet link to kelvo.css");
    return problems;
}

std::vector<std::string> headingProblems(const HtmlScan& page) {
    std::vector<std::string> problems;
    int previous = 0;
    int h1Count = 0;
    for (const HtmlTag& tag : page.tags) {
        const int level = headingLevel(tag);
        if (level == 0)
            continue;
        if (level == 1)
            ++h1Count;
        if (previous == 0 && level != 1)
            problems.push_back("first heading is " + tag.name + ", not h1");
        else if (previous != 0 && level > previous + 1)
            problems.push_back("h" + std::to_string(previous) + " is followed by " + tag.name);
        previous = level;
    }
    if (h1Count != 1)
        problems.push_back(std::to_string(h1Count) + " h1 headings, expected exactly one");
    return problems;
}

std::vector<std::string> imageProblems(const HtmlScan& page) {
    std::vector<std::string> problems;
    for (const HtmlTag& tag : page.tags) {
        if (tag.closing || tag.name != "img")
            continue;
        const std::string* alt = attribute(tag, "alt");
        const std::string* src = attribute(tag, "src");
        if (!alt || blank(*alt))
            problems.push_back("<img src=\"" + (src ? *src : std::string()) +
                               "\"> has no alt text");
    }
    return problems;
}

std::vector<std::string> activeContentProblems(const HtmlScan& page) {
    static const std::set<std::string> forbiddenTags{"script", "style",  "iframe", "object",
                                                     "embed",  "applet", "frame",  "base"};
    std::vector<std::string> problems;
    for (const HtmlTag& tag : page.tags) {
        if (tag.closing)
            continue;
        if (forbiddenTags.contains(tag.name))
            problems.push_back("<" + tag.name + "> element");
        for (const auto& [name, value] : tag.attributes) {
            if (name.rfind("on", 0) == 0)
                problems.push_back("handler attribute " + name + " on <" + tag.name + ">");
            if (name == "style")
                problems.push_back("style attribute on <" + tag.name + ">");
        }
    }
    return problems;
}

std::vector<std::string> referenceProblems(const HtmlScan& page, std::string_view pageName,
                                           PageKind kind) {
    static const std::set<std::string> referenceAttributes{"src",    "href", "srcset",
                                                           "poster", "data", "action"};
    std::set<std::string> ids;
    for (const HtmlTag& tag : page.tags)
        if (const std::string* id = attribute(tag, "id"); id && !tag.closing)
            ids.insert(*id);

    const std::string banner = std::string(pageName) + "0.png";
    bool showsBanner = false;
    std::vector<std::string> problems;
    for (const HtmlTag& tag : page.tags) {
        if (tag.closing)
            continue;
        for (const auto& [name, value] : tag.attributes) {
            if (!referenceAttributes.contains(name))
                continue;
            const std::string where = name + "=\"" + value + "\" on <" + tag.name + ">: ";
            if (!value.empty() && value.front() == '#') {
                if (!ids.contains(value.substr(1)))
                    problems.push_back(where + "no element has this id");
                continue;
            }
            if (value.empty() || value.find(':') != std::string::npos ||
                value.find('/') != std::string::npos || value.find('\\') != std::string::npos) {
                problems.push_back(where + "not a plain file name");
                continue;
            }
            if (tag.name == "img" && name == "src" && value == banner)
                showsBanner = true;
            if (!isStagedSharedFile(value, kind) && !isOwnPicture(value, pageName))
                problems.push_back(where + "not a file staged beside this page");
        }
    }
    if (!showsBanner)
        problems.push_back("does not show its banner " + banner);
    return problems;
}

} // namespace content
