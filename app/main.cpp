#include "app/main_menu.h"
#include "app/windows.h"
#include "frame/platform.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirtova"));
    QApplication::setApplicationDisplayName(QStringLiteral("Mirtova"));
    // Debian has neither face; Liberation Sans has Arial's metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setQuitOnLastWindowClosed(false);

    CreateWindows();
    Form1->show();
    platform::CentreOnScreen(Form1);
    const int code = QApplication::exec();
    DestroyWindows();
    return code;
}
