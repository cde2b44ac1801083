// SPDX-License-Identifier: MIT
// The smallest Qt Widgets program with a window: the yardstick for VEMRO's start-up time
// and memory (bench/startup.sh). With the argument "text" the window shows one line of
// text, which brings in what any text costs (fontconfig, a font, shaping).

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(618, 373);
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("text"))
        (new QLabel(QStringLiteral("Anrechenbare Kosten eingeben"), &window))->move(64, 288);
    window.show();
    return app.exec();
}
