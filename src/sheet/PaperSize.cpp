#include "sheet/PaperSize.h"

#include <algorithm>
#include <array>

namespace sheet {

Paper paperForTerritory(std::string_view territoryCode) {
    static constexpr std::array<std::string_view, 17> kLetter{"US", "CA", "MX", "PR", "GU", "VI",
                                                              "AS", "MP", "PH", "CL", "CO", "CR",
                                                              "DO", "GT", "PA", "SV", "VE"};
    return std::find(kLetter.begin(), kLetter.end(), territoryCode) != kLetter.end() ? Paper::Letter
                                                                                     : Paper::A4;
}

} // namespace sheet
