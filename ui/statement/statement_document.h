// SPDX-License-Identifier: MIT
#pragma once

// The fee statement as a document, the same for the printer and the PDF: A4, German, title
// "Honorarermittlung", the date, project and client, the section, zone, rate and costs, the
// calculation path, the phases with their shares and amounts, the totals, and on the bundled
// samples their notice.

#include "fees/statement_calculation.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QPageSize;

namespace vemro::ui::statement {

struct StatementHeading {
    QString project; // "Bauvorhaben"
    QString client;  // "Auftraggeber", name and address a line each
    QString date;    // as the user wrote or chose it
    QString projectNumber{};
    QString letterhead{}; // the office's, above everything
};

// The document's HTML (a QTextDocument's subset).
// `calculation` holds a statement or the path alone.
QString statementHtml(const StatementHeading& heading, const StatementCalculation& calculation,
                      const Separators& separators, bool sampleTables);

// The statement's page on `device`: `paper`, upright, margins of 20 mm.
void setStatementPage(QPagedPaintDevice& device, const QPageSize& paper);

// What every page says at its foot, beside "Seite n von m".
struct PageFoot {
    QString office;            // the office's footer line (or none)
    bool sampleTables = false; // the samples' notice
};

// Lays the document out on `device`'s pages within their margins, laid out in the device's
// resolution whatever the screen's, the totals kept together, and `foot` on every page.
void printStatement(const QString& html, QPagedPaintDevice& device, const PageFoot& foot);

// The document as a PDF file's bytes, A4, its fonts embedded.
QByteArray statementPdf(const QString& html, const PageFoot& foot);

} // namespace vemro::ui::statement
