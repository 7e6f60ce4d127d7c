#pragma once

#include "sheet/PaperSize.h"

class QIODevice;

namespace sheet {
struct Sheet;
}

// Draws the printable family plan as a PDF with Qt's own writer: the sections as bordered
// tables over as many pages as they need, black on white with a running footer, and the wallet
// card on the last page at its real size (85.6 x 54 mm a face), front and back side by side to
// be cut out and folded.
class PlanSheetPdf {
public:
    // Size of one face of the wallet card, in millimetres.
    static constexpr double kCardWidthMm = 85.6;
    static constexpr double kCardHeightMm = 54.0;

    // Writes the PDF into `out`, which must be open for writing; false when the writer could
    // not start (the device's own write errors are left to the device).
    [[nodiscard]] static bool write(const sheet::Sheet& sheet, sheet::Paper paper, QIODevice& out);
};
