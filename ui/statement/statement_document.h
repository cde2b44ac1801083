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

namespace vemro::ui::statement {

struct StatementHeading {
    QString project; // "Bauvorhaben"
    QString client;  // "Auftraggeber"
    QString date;    // as the user wrote or chose it
};

// The document's HTML (a QTextDocument's subset).
// `calculation` holds a statement or the path alone.
QString statementHtml(const StatementHeading& heading, const StatementCalculation& calculation,
                      const Separators& separators, bool sampleTables);

// Lays the document out on `device`'s pages, A4 with margins of 20 mm.
void printStatement(const QString& html, QPagedPaintDevice& device);

// The document as a PDF file's bytes, its fonts embedded.
QByteArray statementPdf(const QString& html);

} // namespace vemro::ui::statement
