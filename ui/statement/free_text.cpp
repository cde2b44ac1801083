// SPDX-License-Identifier: MIT
#include "ui/statement/free_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringList>
#include <QTextCursor>

namespace vemro::ui::statement {
namespace {

bool steersText(char32_t c, bool lines)
{
    return (c < 0x20 && !(lines && c == U'\n')) || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Says in the status bar what of a field's text was not taken: beyond `limit` ("300 Zeichen"),
// or without one, control characters.
void sayWhatWasLeftOut(QStatusBar* statusBar, const QString& name, const QString& limit)
{
    statusBar->showMessage(limit.isEmpty()
                               ? QStringLiteral("%1: Steuerzeichen sind nicht übernommen").arg(name)
                               : QStringLiteral("%1: höchstens %2, der Rest ist nicht übernommen").arg(name, limit),
                           10000);
}

} // namespace

QString cleanedFreeText(const QString& text, bool lines)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        if (!steersText(c, lines))
            cleaned += QString::fromUcs4(&c, 1);
    return cleaned;
}

void keepFreeTextClean(QLineEdit* field, const QString& name, int maximum, QStatusBar* statusBar)
{
    // One more than may stay: a longer paste is seen, and said, before it is cut.
    field->setMaxLength(maximum + 1);
    QObject::connect(field, &QLineEdit::textEdited, field, [=](const QString& text) {
        QString kept = cleanedFreeText(text);
        const bool dropped = kept.size() != text.size();
        const bool cut = kept.size() > maximum;
        if (cut)
            kept.truncate(maximum);
        if (!dropped && !cut)
            return;
        const int cursor = field->cursorPosition() - static_cast<int>(text.size() - kept.size());
        field->setText(kept);
        field->setCursorPosition(std::max(0, cursor));
        sayWhatWasLeftOut(statusBar, name, cut ? QStringLiteral("%1 Zeichen").arg(maximum) : QString());
    });
}

void keepAddressClean(QPlainTextEdit* field, const QString& name, int maximumLines, QStatusBar* statusBar)
{
    field->setTabChangesFocus(true); // Tab goes on, as from every other field
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [=] {
        const QString text = field->toPlainText();
        QString kept = cleanedFreeText(text, true);
        const bool dropped = kept.size() != text.size();
        QStringList lines = kept.split(QLatin1Char('\n'));
        const bool cut = lines.size() > maximumLines;
        if (cut)
            kept = lines.mid(0, maximumLines).join(QLatin1Char('\n'));
        if (!dropped && !cut)
            return;
        const QSignalBlocker quiet(field); // the text set is the one kept: nothing to clean again
        field->setPlainText(kept);
        field->moveCursor(QTextCursor::End);
        sayWhatWasLeftOut(statusBar, name, cut ? QStringLiteral("%1 Zeilen").arg(maximumLines) : QString());
    });
}

} // namespace vemro::ui::statement
