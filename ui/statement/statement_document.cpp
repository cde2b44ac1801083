// SPDX-License-Identifier: MIT
#include "ui/statement/statement_document.h"

#include "fees/sample_tables.h"
#include "fees/statement_text.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <vector>

namespace vemro::ui::statement {

namespace {

QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

// Qt reads the HTML's lengths (margins, paddings, borders) as pixels of the screen and scales
// them to the device by the screen's density: the document's layout would follow the
// screen's. Scaled here once more, they come out as pixels of a 96-dpi screen on every one.
void measureAsAt96Dpi(QTextDocument& document)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal k = (screen ? qRound(screen->logicalDotsPerInchY()) : 100) / 96.0;
    if (qFuzzyCompare(k, 1.0))
        return;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(format.topMargin() * k);
        format.setBottomMargin(format.bottomMargin() * k);
        format.setLeftMargin(format.leftMargin() * k);
        format.setRightMargin(format.rightMargin() * k);
        format.setTextIndent(format.textIndent() * k);
        QTextCursor(block).setBlockFormat(format);
    }
    std::vector<QTextFrame*> frames(1, document.rootFrame());
    while (!frames.empty()) {
        QTextFrame* frame = frames.back();
        frames.pop_back();
        for (QTextFrame* child : frame->childFrames())
            frames.push_back(child);
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(format.cellPadding() * k);
            format.setCellSpacing(format.cellSpacing() * k);
            format.setBorder(format.border() * k);
            table->setFormat(format);
            for (int row = 0; row < table->rows(); ++row)
                for (int column = 0; column < table->columns(); ++column) {
                    QTextTableCell cell = table->cellAt(row, column);
                    QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                    // Only what the HTML set: the others come from the table's format.
                    for (const int property : {QTextFormat::TableCellTopPadding, QTextFormat::TableCellBottomPadding,
                                               QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding,
                                               QTextFormat::TableCellTopBorder, QTextFormat::TableCellBottomBorder,
                                               QTextFormat::TableCellLeftBorder, QTextFormat::TableCellRightBorder})
                        if (cellFormat.hasProperty(property))
                            cellFormat.setProperty(property, cellFormat.doubleProperty(property) * k);
                    cell.setFormat(cellFormat);
                }
        } else if (frame != document.rootFrame()) {
            QTextFrameFormat format = frame->frameFormat();
            format.setBorder(format.border() * k);
            format.setPadding(format.padding() * k);
            format.setMargin(format.margin() * k);
            frame->setFrameFormat(format);
        }
    }
}

// The totals stay on one page: where they would begin on one and end on the next, they
// begin on the next. They are the document's last table.
void keepTotalsTogether(QTextDocument& document)
{
    QTextTable* totals = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            totals = table;
    if (!totals)
        return;
    const QRectF box = document.documentLayout()->frameBoundingRect(totals);
    const qreal height = document.pageSize().height();
    if (std::floor(box.top() / height) == std::floor((box.bottom() - 1) / height))
        return;
    QTextFrameFormat format = totals->frameFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    totals->setFrameFormat(format);
}

} // namespace

QString statementHtml(const StatementHeading& heading, const StatementCalculation& c, const Separators& separators,
                      bool sampleTables)
{
    const auto euro = [&](Cents cents) { return escaped(euroText(cents, separators)); };
    const auto percent = [&](Percentage share) { return escaped(percentText(share, separators)); };
    QString html = QStringLiteral("<html><body style=\"font-family: 'Liberation Sans', Arial; font-size: 9pt\">");
    if (sampleTables)
        html += QStringLiteral("<p style=\"color: #b00000; font-size: 13pt; font-weight: bold\">") +
                QString::fromUtf8(kSampleTablesNotice).toHtmlEscaped() + QStringLiteral("</p>");
    if (!heading.letterhead.isEmpty())
        html += QStringLiteral("<p style=\"font-size: 10pt\"><b>") + heading.letterhead.toHtmlEscaped() +
                QStringLiteral("</b></p>");
    html += QStringLiteral("<h1 style=\"font-size: 16pt\">Honorarermittlung</h1><table cellpadding=\"2\">");
    const auto field = [&](const char* name, const QString& value) {
        // An address keeps its lines.
        html += QStringLiteral("<tr><td valign=\"top\"><b>") + QString::fromUtf8(name) +
                QStringLiteral("</b></td><td>") + value.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
                QStringLiteral("</td></tr>");
    };
    field("Datum:", heading.date);
    field("Bauvorhaben:", heading.project);
    if (!heading.projectNumber.isEmpty())
        field("Projekt-Nr.:", heading.projectNumber);
    field("Auftraggeber:", heading.client);
    html += QStringLiteral("</table><h2 style=\"font-size: 12pt\">Berechnung</h2>");
    html += QStringLiteral("<pre style=\"font-family: 'Liberation Mono', 'Courier New'; font-size: 7.5pt\">") +
            escaped(clientPath(c, separators)) + QStringLiteral("</pre>");
    if (c.statement) {
        const FeeStatement& s = *c.statement;
        html += QStringLiteral("<h2 style=\"font-size: 12pt\">") + escaped(c.statementTitle) +
                QStringLiteral("</h2>"
                               "<table cellpadding=\"3\" cellspacing=\"0\" border=\"1\" width=\"100%\">"
                               "<thead><tr><th>Nr.</th><th align=\"left\">Leistungsphase</th>"
                               "<th align=\"right\">Anteil</th><th align=\"right\">vereinbart</th>"
                               "<th align=\"right\">Betrag</th></tr></thead>");
        for (const StatementLine& l : s.lines)
            html += QStringLiteral("<tr><td align=\"center\">%1</td><td>%2</td><td align=\"right\">%3</td>"
                                   "<td align=\"right\">%4</td><td align=\"right\">%5</td></tr>")
                        .arg(l.phase.number)
                        .arg(QString::fromUtf8(l.phase.name).toHtmlEscaped(), percent(l.phase.share),
                             l.share != l.phase.share ? percent(l.share) : QString(), euro(l.cents));
        html += QStringLiteral("</table><table cellpadding=\"3\" cellspacing=\"0\" width=\"100%\">");
        const auto total = [&](const QString& words, Cents cents, bool strong) {
            const QString open = strong ? QStringLiteral("<b>") : QString();
            const QString close = strong ? QStringLiteral("</b>") : QString();
            html += QStringLiteral("<tr><td>") + open + words + close + QStringLiteral("</td><td align=\"right\">") +
                    open + euro(cents) + close + QStringLiteral("</td></tr>");
        };
        total(QStringLiteral("Volles Honorar (100 %)"), s.fullFee, false);
        // The sum of the phases and the amount to pay stand out.
        const std::vector<StatementTotal> totals = statementTotals(s, *c.terms, separators);
        for (std::size_t i = 0; i < totals.size(); ++i) {
            total(escaped(totals[i].words), totals[i].cents, i == 0 || i + 1 == totals.size());
            if (const std::string note = i == 0 ? roundingNote(s, separators) : std::string(); !note.empty())
                html += QStringLiteral("<tr><td colspan=\"2\" style=\"font-size: 8pt\">") + escaped(note) +
                        QStringLiteral("</td></tr>");
        }
        html += QStringLiteral("</table>");
    }
    if (sampleTables)
        html += QStringLiteral("<p style=\"color: #b00000; font-weight: bold\">") +
                QString::fromUtf8(kSampleTablesNotice).toHtmlEscaped() + QStringLiteral("</p>");
    return html + QStringLiteral("</body></html>");
}

void printStatement(const QString& html, QPagedPaintDevice& device, const PageFoot& foot)
{
    // Laid out in the device's resolution, not the screen's: the same document on every
    // machine. The device's own margins are the page's; the footer takes a line of them.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setHtml(html);
    document.setDocumentMargin(0);
    measureAsAt96Dpi(document);
    QFont footerFont(QStringLiteral("Liberation Sans"));
    footerFont.setPointSizeF(7.5);
    const QFontMetricsF footerMetrics(footerFont, &device);
    const qreal footerHeight = footerMetrics.lineSpacing() * (foot.office.isEmpty() ? 2 : 3);
    const QSizeF page(device.width(), device.height() - footerHeight);
    document.setPageSize(page);
    keepTotalsTogether(document);

    QPainter painter(&device);
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -p * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, p * page.height()), page));
        painter.restore();
        // Every page says where it stands, and on the samples what they are.
        painter.setFont(footerFont);
        const QRectF footer(0, device.height() - footerMetrics.lineSpacing(), device.width(),
                            footerMetrics.lineSpacing());
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages));
        if (foot.sampleTables)
            painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kSampleTablesNotice));
        if (!foot.office.isEmpty())
            painter.drawText(footer.translated(0, -footerMetrics.lineSpacing()), Qt::AlignHCenter | Qt::AlignVCenter,
                             footerMetrics.elidedText(foot.office, Qt::ElideRight, device.width()));
    }
}

void setStatementPage(QPagedPaintDevice& device, const QPageSize& paper)
{
    device.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
}

QByteArray statementPdf(const QString& html, const PageFoot& foot)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Honorarermittlung"));
        writer.setCreator(QStringLiteral("VEMRO Honorarermittlung"));
        writer.setResolution(600);
        setStatementPage(writer, QPageSize(QPageSize::A4));
        printStatement(html, writer, foot);
    } // the writer finishes the file when it goes
    return bytes;
}

} // namespace vemro::ui::statement
