#include "views/familyPlan/PlanSheetPdf.h"

#include "sheet/SheetModel.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Dots per inch of the layout: fine enough for exact lines, small enough for plain numbers.
constexpr int kResolution = 300;
constexpr double kMarginMm = 15.0;
constexpr double kFooterMm = 8.0;
constexpr double kCardPaddingMm = 3.0;
constexpr double kLineMm = 0.3;

// Body text stays at 10 points or more, so that the printout reads without glasses.
constexpr double kBodyPt = 10.5;
constexpr double kTitlePt = 22.0;
constexpr double kHeadingPt = 15.0;
constexpr double kCaptionPt = 11.5;
constexpr double kCardPt = 10.0;
constexpr double kFooterPt = 9.0;

[[nodiscard]] double px(double millimetres) {
    return millimetres * kResolution / 25.4;
}

// The text layout takes its margins, paddings and borders in pixels at 96 dpi and scales them
// to the paint device itself.
[[nodiscard]] double layoutPx(double millimetres) {
    return millimetres * 96.0 / 25.4;
}

[[nodiscard]] QString text(const std::string& value) {
    return QString::fromStdString(value);
}

[[nodiscard]] QFont font(double points, QFont::Weight weight = QFont::Normal, bool italic = false) {
    QFont f(QStringLiteral("Roboto"));
    f.setPointSizeF(points);
    f.setWeight(weight);
    f.setItalic(italic);
    return f;
}

[[nodiscard]] QTextCharFormat charFormat(const QFont& f) {
    QTextCharFormat format;
    format.setFont(f);
    format.setForeground(Qt::black);
    return format;
}

[[nodiscard]] QTextBlockFormat blockFormat(double topMm, double bottomMm) {
    QTextBlockFormat format;
    format.setTopMargin(layoutPx(topMm));
    format.setBottomMargin(layoutPx(bottomMm));
    return format;
}

// A bordered table whose caption, if any, is its first row, so that the two never part at a
// page break; caption and column headers repeat on every page the table runs onto.
void insertTable(QTextCursor& cursor, const sheet::SheetTable& table) {
    const int columns = static_cast<int>(table.headers.size());
    const int top = table.caption.empty() ? 0 : 1;
    QTextTableFormat format;
    format.setBorder(layoutPx(kLineMm));
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(layoutPx(1.2));
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setHeaderRowCount(top + 1);
    format.setTopMargin(layoutPx(1));
    format.setBottomMargin(layoutPx(2));
    QTextTable* grid =
        cursor.insertTable(static_cast<int>(table.rows.size()) + top + 1, columns, format);

    if (top > 0) {
        grid->mergeCells(0, 0, 1, columns);
        grid->cellAt(0, 0).firstCursorPosition().insertText(
            text(table.caption), charFormat(font(kCaptionPt, QFont::Bold)));
    }
    const QTextCharFormat header = charFormat(font(kBodyPt, QFont::Bold));
    const QTextCharFormat body = charFormat(font(kBodyPt));
    for (int c = 0; c < columns; ++c) {
        QTextTableCell cell = grid->cellAt(top, c);
        QTextCharFormat shaded = cell.format();
        shaded.setBackground(QColor(0xe8, 0xe8, 0xe8)); // light enough for any printer
        cell.setFormat(shaded);
        cell.firstCursorPosition().insertText(text(table.headers[c]), header);
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::string& value =
                static_cast<std::size_t>(c) < table.rows[r].size() ? table.rows[r][c] : "";
            grid->cellAt(static_cast<int>(r) + top + 1, c)
                .firstCursorPosition()
                .insertText(text(value), body);
        }
    }
    cursor.movePosition(QTextCursor::End);
}

// The sections as one flowing document; the layout breaks it into pages.
void fillDocument(QTextDocument& document, const sheet::Sheet& sheet) {
    // A margin above and below every page's content, so that a table broken across pages
    // closes its last row before the break instead of running into it.
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    root.setTopMargin(layoutPx(2));
    root.setBottomMargin(layoutPx(2));
    document.rootFrame()->setFrameFormat(root);
    document.setDefaultFont(font(kBodyPt));
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // long numbers too
    document.setDefaultTextOption(wrapping);

    QTextCursor cursor(&document);
    cursor.setBlockFormat(blockFormat(0, 1));
    cursor.insertText(text(sheet.title), charFormat(font(kTitlePt, QFont::Bold)));
    cursor.insertBlock(blockFormat(0, 2), charFormat(font(kBodyPt)));
    cursor.insertText(text(sheet.dateLine));

    for (const sheet::SheetSection& section : sheet.sections) {
        QTextBlockFormat heading = blockFormat(6, 1.5);
        if (section.startsPage)
            heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCharFormat headingText = charFormat(font(kHeadingPt, QFont::Bold));
        headingText.setFontUnderline(true); // a heading by shape, not by colour
        cursor.insertBlock(heading, headingText);
        cursor.insertText(text(section.heading));
        for (const sheet::SheetTable& table : section.tables) {
            if (table.rows.empty()) {
                if (!table.caption.empty()) {
                    cursor.insertBlock(blockFormat(2, 0.5),
                                       charFormat(font(kCaptionPt, QFont::Bold)));
                    cursor.insertText(text(table.caption));
                }
                cursor.insertBlock(blockFormat(1, 1),
                                   charFormat(font(kBodyPt, QFont::Normal, true)));
                cursor.insertText(text(table.emptyNote));
            } else {
                cursor.insertBlock(blockFormat(0, 0), charFormat(font(kBodyPt)));
                insertTable(cursor, table);
            }
        }
    }
}

void drawFooter(QPainter& painter, const QRectF& page, const QString& footer, int number,
                int count) {
    painter.setFont(font(kFooterPt));
    const QRectF line(0, page.height() - px(kFooterMm) + px(3), page.width(), px(kFooterMm - 3));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, footer);
    painter.drawText(line, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("%1 / %2").arg(number).arg(count));
}

// One face: heading, then label and phone per line, and the footer at the bottom; lines that
// do not fit are counted in an overflow line.
void drawFace(QPainter& painter, const sheet::CardFace& face, const QRectF& area) {
    const QRectF inner = area.adjusted(px(kCardPaddingMm), px(kCardPaddingMm), -px(kCardPaddingMm),
                                       -px(kCardPaddingMm));
    const QFont plain = font(kCardPt);
    const QFont bold = font(kCardPt, QFont::Bold);
    const QFontMetricsF metrics(plain, painter.device());
    const double line = metrics.lineSpacing();

    painter.setFont(bold);
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, text(face.heading));
    painter.drawText(QRectF(inner.left(), inner.bottom() - line, inner.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, text(face.footer));

    const double top = inner.top() + line * 1.25;
    const int room = static_cast<int>((inner.bottom() - line * 1.25 - top) / line);
    const int count = static_cast<int>(face.lines.size());
    const int shown = count <= room ? count : room - 1;
    painter.setFont(plain);
    if (count == 0) {
        QFont italic = plain;
        italic.setItalic(true);
        painter.setFont(italic);
        painter.drawText(QRectF(inner.left(), top, inner.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, text(face.emptyNote));
        return;
    }
    for (int i = 0; i < shown; ++i) {
        const sheet::CardLine& entry = face.lines[static_cast<std::size_t>(i)];
        const double indent = entry.detail ? px(3) : 0;
        const QRectF row(inner.left() + indent, top + i * line, inner.width() - indent, line);
        const QString phone = text(entry.phone);
        const double phoneWidth = phone.isEmpty() ? 0 : metrics.horizontalAdvance(phone) + px(2);
        painter.drawText(
            row.adjusted(0, 0, -phoneWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(text(entry.label), Qt::ElideRight, row.width() - phoneWidth));
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, phone);
    }
    if (shown < count) {
        painter.drawText(QRectF(inner.left(), top + shown * line, inner.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("+%1 %2").arg(count - shown).arg(text(face.overflowNote)));
    }
}

void drawWalletCard(QPainter& painter, const QRectF& page, const sheet::WalletCard& card) {
    painter.setFont(font(kHeadingPt, QFont::Bold));
    const QFontMetricsF headingMetrics(painter.font(), painter.device());
    painter.drawText(QRectF(0, 0, page.width(), headingMetrics.lineSpacing()),
                     Qt::AlignLeft | Qt::AlignTop, text(card.heading));
    painter.setFont(font(kBodyPt));
    const QRectF instructions(0, headingMetrics.lineSpacing() + px(2), page.width(), px(12));
    painter.drawText(instructions, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     text(card.instructions));

    const double width = px(PlanSheetPdf::kCardWidthMm);
    const double height = px(PlanSheetPdf::kCardHeightMm);
    const QRectF front(0, instructions.bottom() + px(6), width, height);
    const QRectF back = front.translated(width, 0);
    painter.setPen(QPen(Qt::black, px(kLineMm)));
    painter.drawRect(front.united(back)); // the cutting line
    painter.setPen(QPen(Qt::black, px(kLineMm), Qt::DashLine));
    painter.drawLine(back.topLeft(), back.bottomLeft()); // the folding line
    painter.setPen(QPen(Qt::black));
    drawFace(painter, card.front, front);
    drawFace(painter, card.back, back);
}

} // namespace

bool PlanSheetPdf::write(const sheet::Sheet& sheet, sheet::Paper paper, QIODevice& out) {
    QPdfWriter writer(&out);
    writer.setResolution(kResolution);
    writer.setTitle(text(sheet.title));
    writer.setCreator(QStringLiteral("ovri"));
    const QPageSize size(paper == sheet::Paper::Letter ? QPageSize::Letter : QPageSize::A4);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRectF page(0, 0, writer.width(), writer.height());
    const QRectF body(0, 0, page.width(), page.height() - px(kFooterMm));

    // Filled before its layout exists: a layout present during the filling would lay every
    // table out again for each cell inserted.
    QTextDocument document;
    fillDocument(document, sheet);
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(body.size());
    const int pages = document.pageCount();
    const int count = pages + 1;
    const QString footer = text(sheet.footer);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -i * body.height());
        context.clip = body.translated(0, i * body.height());
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        drawFooter(painter, page, footer, i + 1, count);
    }
    writer.newPage();
    drawWalletCard(painter, page, sheet.card);
    drawFooter(painter, page, footer, count, count);
    return painter.end();
}
