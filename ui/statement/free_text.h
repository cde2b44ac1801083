// SPDX-License-Identifier: MIT
#pragma once

// The project's and the client's names as the statement prints them: what a person can have
// meant, without the characters that steer text instead of being it.

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QStatusBar;

namespace vemro::ui::statement {

// `text` without control characters (C0, DEL, C1; with `lines` line breaks stay) and without
// the bidirectional embeddings, overrides and isolates (U+202A–U+202E, U+2066–U+2069), which
// would turn the text after them around on the page and in a letter.
QString cleanedFreeText(const QString& text, bool lines = false);

// Keeps `field` clean as it is typed or pasted into, at most `maximum` characters long; where a
// paste was cut or characters were dropped, `statusBar` says so.
void keepFreeTextClean(QLineEdit* field, const QString& name, int maximum, QStatusBar* statusBar);

// The same for an address of up to `maximumLines` lines.
void keepAddressClean(QPlainTextEdit* field, const QString& name, int maximumLines, QStatusBar* statusBar);

} // namespace vemro::ui::statement
