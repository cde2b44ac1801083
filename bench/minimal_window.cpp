// SPDX-License-Identifier: MIT
// The smallest Qt Widgets program with a window: the yardstick for VEMRO's start-up time
// and memory (bench/startup.sh).

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(618, 373);
    window.show();
    return app.exec();
}
