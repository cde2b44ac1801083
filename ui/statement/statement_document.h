// SPDX-License-Identifier: MIT
#pragma once

// The fee statement as a letter, the same for the printer and the PDF: on A4 as a German
// business letter is laid out (the letterhead, the sender's line and the client's address
// where a DL window envelope shows them, the information block beside them: date, numbers),
// then the kind of document and the project, the calculation path, the phases with their
// shares and amounts (on an invoice what was performed of each), the totals, the payments
// on account and what is due, the terms, and on the bundled samples their notice.

#include "fees/statement_calculation.h"
#include "ui/statement/office.h"
#include "ui/statement/statement_file.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPageSize;

namespace vemro::ui::statement {

struct StatementHeading {
    QString project; // "Bauvorhaben"
    QString client;  // "Auftraggeber", name and address a line each
    QString date;    // as the user wrote or chose it
    QString projectNumber{};
    Office office{};
    LetterInputs letter{}; // the kind, an invoice's number, …
};

// A date as the document writes it, "04.01.2027", and the format for QDate that gives it
// (the date fields show it so too).
inline const QString kDocumentDateFormat = QStringLiteral("dd.MM.yyyy");
QString documentDate(const QDate& date);

// The document's HTML (a QTextDocument's subset) from the kind of document on, as it follows
// the address field. `calculation` holds a statement or the path alone.
QString statementHtml(const StatementHeading& heading, const StatementCalculation& calculation,
                      const Separators& separators, bool sampleTables);

// What the first page shows at the letter's places, beside the document's flow.
struct LetterHead {
    QString officeName;
    QString officeLines;                                  // the office's address, phone and e-mail, on one line
    QString senderLine;                                   // above the address, in the envelope's window
    QString address;                                      // the client's, a line each
    std::vector<std::pair<QString, QString>> information; // "Rechnung Nr." and its number, …
};
LetterHead letterHead(const StatementHeading& heading);

// The statement's page on `device`: `paper`, upright, margins of 25 mm on the left and
// 20 mm elsewhere.
void setStatementPage(QPagedPaintDevice& device, const QPageSize& paper);

// What the pages show beside the document's flow: the letter's head on the first, and at
// every page's foot "Seite n von m" and this.
struct PageParts {
    LetterHead head;
    QString office;            // the office's footer line (or none)
    bool sampleTables = false; // the samples' notice
};

// Lays the document out on `device`'s pages within their margins, laid out in the device's
// resolution whatever the screen's, below the letter's head on the first page, the totals
// kept together, and the foot on every page.
void printStatement(const QString& html, QPagedPaintDevice& device, const PageParts& parts);

// The document as a PDF file's bytes, A4, its fonts embedded; `title` its title.
QByteArray statementPdf(const QString& html, const PageParts& parts, const QString& title);

} // namespace vemro::ui::statement
