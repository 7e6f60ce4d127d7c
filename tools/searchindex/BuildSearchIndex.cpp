// Build-time tool: writes the full-text index of the content pages that the search screen reads.
// Usage: ovri_searchindex <output file> <page.html>...
#include "search/PageIndex.h"
#include "search/PageText.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: ovri_searchindex <output file> <page.html>...\n";
        return 2;
    }
    try {
        std::vector<std::pair<std::string, search::PageText>> pages;
        for (int i = 2; i < argc; ++i) {
            const std::filesystem::path file(argv[i]);
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::cerr << "cannot read " << file << '\n';
                return 1;
            }
            std::ostringstream html;
            html << in.rdbuf();
            pages.emplace_back(file.stem().string(), search::readPageText(html.str()));
        }
        search::writePageIndex(pages, argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "cannot write the search index: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
