// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// The yardstick of the start-up benchmark: about the least a Qt 6 program with a main
// window can show, a QMainWindow with a menu bar and one label, maximised. Its label's and
// its menu item's texts may be given, to measure it in another language:
//     bare_window [label] [menu item]

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    const QStringList texts = app.arguments();
    window.menuBar()->addAction(texts.size() > 2 ? texts.at(2) : QStringLiteral("Exit"), &app,
                                &QCoreApplication::quit);
    window.setCentralWidget(new QLabel(texts.size() > 1 ? texts.at(1) : QStringLiteral("A label")));
    window.showMaximized();
    return app.exec();
}
