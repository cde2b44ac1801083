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
#include <QPen>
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

// Builds one HTML string and lays it out on a paged device. statementHtml appends from top to
// bottom: the sample notice, the heading, the path, then the tables of phases and totals where a
// statement exists. statementPdf opens a PDF writer over memory and hands it to printStatement, so
// that the page layout is set in one place for every device.
QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

// Qt reads the HTML's lengths (margins, paddings, borders) as pixels of the screen and scales
// them to the device by the screen's density: the document's layout would follow the
// screen's. Scaled here once more, they come out as pixels of a 96-dpi screen on every one.
// The density the layout takes the document's lengths in.
qreal layoutDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 100;
}

void measureAsAt96Dpi(QTextDocument& document)
{
    const qreal k = layoutDpi() / 96.0;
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

// The totals and the payments stay on one page each: where one would begin on one page and
// end on the next, it begins on the next. They are the tables after the phases' (which may
// run over pages, its header repeated).
void keepTotalsTogether(QTextDocument& document)
{
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.push_back(table);
    const qreal height = document.pageSize().height();
    for (std::size_t i = 1; i < tables.size(); ++i) {
        const QRectF box = document.documentLayout()->frameBoundingRect(tables[i]);
        if (std::floor(box.top() / height) == std::floor((box.bottom() - 1) / height))
            continue;
        QTextFrameFormat format = tables[i]->frameFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        tables[i]->setFrameFormat(format); // laid out again before the next is measured
    }
}

// The words that open the letter, by kind; a calculation has none.
QString opening(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Offer:
        return QStringLiteral("für die Leistungen am Bauvorhaben bieten wir Ihnen das folgende Honorar an.");
    case DocumentKind::PartInvoice:
        return QStringLiteral("für die bis heute erbrachten Leistungen berechnen wir einen Abschlag wie folgt.");
    case DocumentKind::FinalInvoice:
        return QStringLiteral("für die erbrachten Leistungen berechnen wir abschließend wie folgt.");
    default:
        return {};
    }
}

} // namespace

QString documentDate(const QDate& date)
{
    return date.toString(kDocumentDateFormat);
}

LetterHead letterHead(const StatementHeading& h)
{
    LetterHead head;
    const Office& o = h.office;
    head.officeName = o.name.trimmed();
    QStringList lines = o.address.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!o.phone.trimmed().isEmpty())
        lines << QStringLiteral("Tel. ") + o.phone.trimmed();
    if (!o.email.trimmed().isEmpty())
        lines << o.email.trimmed();
    head.officeLines = lines.join(QStringLiteral(" · "));
    head.senderLine = officeLetterhead(o);
    head.address = h.client;
    const LetterInputs& l = h.letter;
    const auto info = [&head](const char* name, const QString& value) {
        head.information.emplace_back(QString::fromUtf8(name), value);
    };
    if (isInvoice(l.kind)) {
        info("Rechnung Nr.:", l.invoiceNumber);
        info("Rechnungsdatum:", h.date);
        if (!l.servicePeriod.isEmpty())
            info("Leistungszeitraum:", l.servicePeriod);
    } else {
        info("Datum:", h.date);
        if (l.kind == DocumentKind::Offer && l.validUntil.isValid())
            info("Gültig bis:", documentDate(l.validUntil));
    }
    if (!h.projectNumber.isEmpty())
        info("Projekt-Nr.:", h.projectNumber);
    return head;
}

QString statementHtml(const StatementHeading& heading, const StatementCalculation& c, const Separators& separators,
                      bool sampleTables)
{
    const auto euro = [&](Cents cents) { return escaped(euroText(cents, separators)); };
    const auto percent = [&](Percentage share) { return escaped(percentText(share, separators)); };
    const LetterInputs& letter = heading.letter;
    const bool invoice = isInvoice(letter.kind);
    QString html = QStringLiteral("<html><body style=\"font-family: 'Liberation Sans', Arial; font-size: 9pt\">");
    if (sampleTables)
        html += QStringLiteral("<p style=\"color: #b00000; font-size: 13pt; font-weight: bold\">") +
                QString::fromUtf8(kSampleTablesNotice).toHtmlEscaped() + QStringLiteral("</p>");
    QString title = documentTitle(letter.kind);
    if (invoice && !letter.invoiceNumber.isEmpty())
        title += QStringLiteral(" Nr. ") + letter.invoiceNumber;
    html += QStringLiteral("<h1 style=\"font-size: 14pt\">") + title.toHtmlEscaped() + QStringLiteral("</h1>");
    if (!heading.project.isEmpty())
        html += QStringLiteral("<p style=\"font-size: 10pt\"><b>Bauvorhaben: ") + heading.project.toHtmlEscaped() +
                QStringLiteral("</b></p>");
    if (const QString words = opening(letter.kind); !words.isEmpty())
        html += QStringLiteral("<p style=\"font-size: 10pt\">Sehr geehrte Damen und Herren,</p><p style=\"font-size: "
                               "10pt\">") +
                words + QStringLiteral("</p>");
    html += QStringLiteral("<h2 style=\"font-size: 12pt\">Berechnung</h2>");
    html += QStringLiteral("<pre style=\"font-family: 'Liberation Mono', 'Courier New'; font-size: 7.5pt\">") +
            escaped(clientPath(c, separators)) + QStringLiteral("</pre>");
    if (c.statement) {
        const FeeStatement& s = *c.statement;
        html += QStringLiteral("<h2 style=\"font-size: 12pt\">") + escaped(c.statementTitle) +
                QStringLiteral("</h2>"
                               "<table cellpadding=\"3\" cellspacing=\"0\" border=\"1\" width=\"100%\">"
                               "<thead><tr><th>Nr.</th><th align=\"left\">Leistungsphase</th>"
                               "<th align=\"right\">Anteil</th><th align=\"right\">vereinbart</th>");
        html += invoice ? QStringLiteral("<th align=\"right\">Honorar</th><th align=\"right\">erbracht</th>"
                                         "<th align=\"right\">Betrag</th></tr></thead>")
                        : QStringLiteral("<th align=\"right\">Betrag</th></tr></thead>");
        for (const StatementLine& l : s.lines) {
            html += QStringLiteral("<tr><td align=\"center\">%1</td><td>%2</td><td align=\"right\">%3</td>"
                                   "<td align=\"right\">%4</td><td align=\"right\">%5</td>")
                        .arg(l.phase.number)
                        .arg(QString::fromUtf8(l.phase.name).toHtmlEscaped(), percent(l.phase.share),
                             l.share != l.phase.share ? percent(l.share) : QString(), euro(l.cents));
            if (l.performed)
                html += QStringLiteral("<td align=\"right\">%1</td><td align=\"right\">%2</td>")
                            .arg(percent(*l.performed), euro(l.earned));
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table><table cellpadding=\"3\" cellspacing=\"0\" width=\"100%\">");
        const auto total = [&](const QString& words, Cents cents, bool strong) {
            const QString open = strong ? QStringLiteral("<b>") : QString();
            const QString close = strong ? QStringLiteral("</b>") : QString();
            html += QStringLiteral("<tr><td>") + open + words + close + QStringLiteral("</td><td align=\"right\">") +
                    open + euro(cents) + close + QStringLiteral("</td></tr>");
        };
        if (s.tenderingFee) { // three cost figures, a fee each
            total(QStringLiteral("Volles Honorar aus der Kostenberechnung (Leistungsphasen 1 bis 4)"), s.fullFee,
                  false);
            total(QStringLiteral("Volles Honorar aus dem Kostenanschlag (Leistungsphasen 5 bis 7)"), *s.tenderingFee,
                  false);
            total(QStringLiteral("Volles Honorar aus der Kostenfeststellung (Leistungsphasen 8 und 9)"),
                  s.completionFee.value_or(*s.tenderingFee), false);
        } else {
            total(QStringLiteral("Volles Honorar (100 %)"), s.fullFee, false);
        }
        // The sum of the phases and the amount to pay stand out.
        const std::vector<StatementTotal> totals = statementTotals(s, *c.terms, separators);
        for (std::size_t i = 0; i < totals.size(); ++i) {
            total(escaped(totals[i].words), totals[i].cents, i == 0 || i + 1 == totals.size());
            if (const std::string note = i == 0 ? roundingNote(s, separators) : std::string(); !note.empty())
                html += QStringLiteral("<tr><td colspan=\"2\" style=\"font-size: 8pt\">") + escaped(note) +
                        QStringLiteral("</td></tr>");
        }
        html += QStringLiteral("</table>");
        if (!s.payments.empty()) {
            // What was paid on account, each with the VAT it held, and what is due after them.
            html += QStringLiteral("<h2 style=\"font-size: 12pt\">Abschlagszahlungen</h2>"
                                   "<table cellpadding=\"3\" cellspacing=\"0\" border=\"1\" width=\"100%\">"
                                   "<thead><tr><th align=\"left\">erhalten am</th><th align=\"right\">netto</th>"
                                   "<th align=\"right\">Umsatzsteuer</th><th align=\"right\">brutto</th></tr>"
                                   "</thead>");
            const auto row = [&](const QString& words, Cents net, const std::optional<Cents>& vat, Cents gross,
                                 bool strong) {
                const QString open = strong ? QStringLiteral("<b>") : QString();
                const QString close = strong ? QStringLiteral("</b>") : QString();
                html += QStringLiteral("<tr><td>%1%2%3</td><td align=\"right\">%1%4%3</td>"
                                       "<td align=\"right\">%1%5%3</td><td align=\"right\">%1%6%3</td></tr>")
                            .arg(open, words, close, euro(net), vat ? euro(*vat) : QString(), euro(gross));
            };
            row(QStringLiteral("Rechnungsbetrag"), s.net, s.vat, s.gross, false);
            for (const PaymentLine& p : s.payments)
                row(QStringLiteral("abzüglich Abschlagszahlung vom ") + QString::fromStdString(p.payment.date),
                    Cents() - p.net, p.vat ? std::optional(Cents() - *p.vat) : std::nullopt, Cents() - p.payment.amount,
                    false);
            row(QStringLiteral("Zahlbetrag"), s.dueNet, s.dueVat, s.due, true);
            html += QStringLiteral("</table>");
        }
    }
    if (letter.kind == DocumentKind::Offer && letter.validUntil.isValid())
        html += QStringLiteral("<p style=\"font-size: 10pt\">Dieses Angebot gilt bis zum ") +
                documentDate(letter.validUntil) + QStringLiteral(".</p>");
    if (!letter.paymentTerms.isEmpty())
        html += QStringLiteral("<p style=\"font-size: 10pt\">") + letter.paymentTerms.toHtmlEscaped() +
                QStringLiteral("</p>");
    if (letter.kind != DocumentKind::Calculation) {
        // The closing, and room to sign above the line.
        html += QStringLiteral("<p style=\"font-size: 10pt\">Mit freundlichen Grüßen</p>"
                               "<p style=\"font-size: 10pt; margin-top: 36px\">________________________________<br>") +
                heading.office.name.toHtmlEscaped() + QStringLiteral("</p>");
    }
    if (sampleTables)
        html += QStringLiteral("<p style=\"color: #b00000; font-weight: bold\">") +
                QString::fromUtf8(kSampleTablesNotice).toHtmlEscaped() + QStringLiteral("</p>");
    return html + QStringLiteral("</body></html>");
}

namespace {

// The letter's places on A4, in millimetres from the page's top left corner: the address
// field of a window envelope (its sender's line at the foot of its upper zone), the
// information block beside it, where the text begins, and the fold and hole marks.
constexpr qreal kAddressLeft = 25, kSenderTop = 57.5, kAddressTop = 62.7, kAddressWidth = 80;
constexpr qreal kInformationLeft = 125, kInformationTop = 50, kInformationLabel = 30;
constexpr qreal kTextTop = 98.5, kRightEdge = 190;
constexpr qreal kFoldMarks[] = {105, 210}, kHoleMark = 148.5;

// Millimetres of the page as the painter's units on `device`, whose origin is the top left
// of its margins.
class PageMillimetres {
public:
    explicit PageMillimetres(const QPagedPaintDevice& device)
        : paint_(device.pageLayout().paintRect(QPageLayout::Millimeter)), perMm_(device.width() / paint_.width())
    {
    }
    qreal length(qreal mm) const { return mm * perMm_; }
    QPointF point(qreal x, qreal y) const { return {length(x - paint_.left()), length(y - paint_.top())}; }

private:
    QRectF paint_;
    qreal perMm_;
};

QFont letterFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The first page's letterhead, sender's line, address and information block, and the marks
// to fold it for the envelope and to punch it.
void drawLetterHead(QPainter& painter, const QPagedPaintDevice& device, const LetterHead& head)
{
    const PageMillimetres mm(device);
    const auto line = [&](const QFont& font, qreal x, qreal y, qreal width, const QString& text) {
        painter.setFont(font);
        const QFontMetricsF metrics(font, &device);
        painter.drawText(QRectF(mm.point(x, y), QSizeF(mm.length(width), metrics.height())),
                         Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(text, Qt::ElideRight, mm.length(width)));
        return metrics.lineSpacing();
    };
    if (!head.officeName.isEmpty()) {
        line(letterFont(14, true), kAddressLeft, 20, kRightEdge - kAddressLeft, head.officeName);
        line(letterFont(8), kAddressLeft, 27, kRightEdge - kAddressLeft, head.officeLines);
    }
    if (!head.senderLine.isEmpty())
        line(letterFont(7), kAddressLeft, kSenderTop, kAddressWidth, head.senderLine);
    qreal y = kAddressTop;
    for (const QString& text : head.address.split(QLatin1Char('\n')))
        y += line(letterFont(10), kAddressLeft, y, kAddressWidth, text) / mm.length(1);
    // A value too long for its line goes on in the next.
    const QFont information = letterFont(9);
    painter.setFont(information);
    qreal at = mm.point(0, kInformationTop).y();
    const qreal valueWidth = mm.length(kRightEdge - kInformationLeft - kInformationLabel);
    for (const auto& [label, value] : head.information) {
        painter.drawText(
            QRectF(QPointF(mm.point(kInformationLeft, 0).x(), at), QSizeF(mm.length(kInformationLabel), 1e6)),
            Qt::AlignLeft | Qt::AlignTop, label);
        QRectF used;
        painter.drawText(
            QRectF(QPointF(mm.point(kInformationLeft + kInformationLabel, 0).x(), at), QSizeF(valueWidth, 1e6)),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, value, &used);
        at += std::max(used.height(), QFontMetricsF(information, &device).lineSpacing());
    }
    painter.setPen(QPen(Qt::black, mm.length(0.2)));
    for (const qreal mark : kFoldMarks)
        painter.drawLine(mm.point(4, mark), mm.point(8, mark));
    painter.drawLine(mm.point(4, kHoleMark), mm.point(11, kHoleMark)); // the longer one: punched there
}

} // namespace

void printStatement(const QString& html, QPagedPaintDevice& device, const PageParts& parts)
{
    // Laid out in the device's resolution, not the screen's: the same document on every
    // machine. The device's own margins are the page's; the footer takes a line of them.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setHtml(html);
    document.setDocumentMargin(0);
    measureAsAt96Dpi(document);
    // The text begins below the address field on the first page (a length in the layout's
    // pixels, as the document's own are). A page's first block has
    // no top margin in Qt's layout: an empty line of the smallest font comes first, and the
    // document's own first block keeps its distance from it.
    QTextCursor start(&document);
    start.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextCursor spacer(document.begin());
    QTextCharFormat tiny;
    tiny.setFontPointSize(1);
    spacer.setBlockCharFormat(tiny);
    QTextBlockFormat opening = document.begin().next().blockFormat();
    opening.setTopMargin((kTextTop - device.pageLayout().paintRect(QPageLayout::Millimeter).top()) / 25.4 *
                         layoutDpi());
    QTextCursor(document.begin().next()).setBlockFormat(opening);
    QFont footerFont = letterFont(7.5);
    const QFontMetricsF footerMetrics(footerFont, &device);
    // The office's line, centred, goes on in a second where it is too long for one, broken
    // between its parts (an IBAN stays whole).
    QStringList office;
    for (const QString& part : parts.office.split(QStringLiteral(" · "), Qt::SkipEmptyParts)) {
        const QString longer = office.isEmpty() ? part : office.back() + QStringLiteral(" · ") + part;
        if (office.isEmpty())
            office.append(part);
        else if (office.size() == 2 || footerMetrics.horizontalAdvance(longer) <= device.width())
            office.back() = longer;
        else
            office.append(part);
    }
    const auto officeLines = static_cast<int>(office.size());
    const qreal footerHeight = footerMetrics.lineSpacing() * (officeLines + 2);
    const QSizeF page(device.width(), device.height() - footerHeight);
    document.setPageSize(page);
    keepTotalsTogether(document);

    QPainter painter(&device);
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        else
            drawLetterHead(painter, device, parts.head);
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
        if (parts.sampleTables)
            painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kSampleTablesNotice));
        for (int line = 0; line < officeLines; ++line)
            painter.drawText(footer.translated(0, -footerMetrics.lineSpacing() * (officeLines - line)),
                             Qt::AlignHCenter | Qt::AlignVCenter,
                             footerMetrics.elidedText(office[line], Qt::ElideRight, device.width()));
    }
}

void setStatementPage(QPagedPaintDevice& device, const QPageSize& paper)
{
    device.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(25, 20, 20, 20), QPageLayout::Millimeter));
}

QByteArray statementPdf(const QString& html, const PageParts& parts, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("VEMRO Honorarermittlung"));
        writer.setResolution(600);
        setStatementPage(writer, QPageSize(QPageSize::A4));
        printStatement(html, writer, parts);
    } // the writer finishes the file when it goes
    return bytes;
}

} // namespace vemro::ui::statement
