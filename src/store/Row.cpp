#include "store/Row.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace store {

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

const std::string& Row::value(std::string_view column) const {
    for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        if (sameNameIgnoringCase(columns[i], column)) {
            return values[i];
        }
    }
    throw std::out_of_range("no column " + std::string(column) + " in the row");
}

} // namespace store
