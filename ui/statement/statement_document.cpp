// SPDX-License-Identifier: MIT
#include "ui/statement/statement_document.h"

#include "fees/sample_tables.h"
#include "fees/statement_text.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace vemro::ui::statement {

namespace {

QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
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
    html += QStringLiteral("<h1 style=\"font-size: 16pt\">Honorarermittlung</h1><table cellpadding=\"2\">");
    const auto field = [&](const char* name, const QString& value) {
        html += QStringLiteral("<tr><td><b>") + QString::fromUtf8(name) + QStringLiteral("</b></td><td>") +
                value.toHtmlEscaped() + QStringLiteral("</td></tr>");
    };
    field("Datum:", heading.date);
    field("Bauvorhaben:", heading.project);
    field("Auftraggeber:", heading.client);
    html += QStringLiteral("</table><h2 style=\"font-size: 12pt\">Berechnung</h2>");
    html += QStringLiteral("<pre style=\"font-family: 'Liberation Mono', 'Courier New'; font-size: 7.5pt\">") +
            escaped(c.path) + QStringLiteral("</pre>");
    if (c.statement) {
        const FeeStatement& s = *c.statement;
        html += QStringLiteral("<h2 style=\"font-size: 12pt\">") + escaped(c.statementTitle) +
                QStringLiteral("</h2>"
                               "<table cellpadding=\"3\" cellspacing=\"0\" border=\"1\" width=\"100%\">"
                               "<tr><th>Nr.</th><th align=\"left\">Leistungsphase</th><th align=\"right\">Anteil</th>"
                               "<th align=\"right\">vereinbart</th><th align=\"right\">Betrag</th></tr>");
        for (const StatementLine& l : s.lines)
            html += QStringLiteral("<tr><td align=\"center\">%1</td><td>%2</td><td align=\"right\">%3</td>"
                                   "<td align=\"right\">%4</td><td align=\"right\">%5</td></tr>")
                        .arg(l.phase.number)
                        .arg(QString::fromUtf8(l.phase.name).toHtmlEscaped(), percent(l.phase.share),
                             l.share != l.phase.share ? percent(l.share) : QString(), euro(l.cents));
        html += QStringLiteral("</table><p></p><table cellpadding=\"3\" cellspacing=\"0\" width=\"100%\">");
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

void printStatement(const QString& html, QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    QTextDocument document;
    document.setHtml(html);
    document.print(&device);
}

QByteArray statementPdf(const QString& html)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Honorarermittlung"));
        writer.setCreator(QStringLiteral("VEMRO Honorarermittlung"));
        writer.setResolution(600);
        printStatement(html, writer);
    } // the writer finishes the file when it goes
    return bytes;
}

} // namespace vemro::ui::statement
