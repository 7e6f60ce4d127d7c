#include "rules/TextSize.h"

#include <algorithm>

namespace rules {

TextStep textStepOf(int stored) {
    switch (stored) {
    case -1:
        return TextStep::Smaller;
    case 1:
        return TextStep::Larger;
    case 2:
        return TextStep::Largest;
    default:
        return TextStep::System;
    }
}

double textScaleFor(TextStep step, double systemScale) {
    const double system = std::clamp(systemScale, 0.8, 2.0);
    switch (step) {
    case TextStep::Smaller:
        return system * 0.875;
    case TextStep::Larger:
        return system * 1.2;
    case TextStep::Largest:
        return system * 1.4;
    case TextStep::System:
        break;
    }
    return system;
}

} // namespace rules
