// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/language_choice.h"
#include "app/main_menu.h"
#include "app/quit_when_shown.h"
#include "app/windows.h"
#include "common/language.h"
#include "frame/platform.h"

#include <QApplication>
#include <QFont>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Mirtova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIRTOVA_VERSION));
    // The whole line is read before any window system is needed, so help, version and errors
    // answer on a terminal without a display. A core application is enough to read the stored
    // language and hold the translations.
    CommandLine::Result command;
    {
        QCoreApplication core(argc, argv);
        CommandLine reader;
        command = reader.Read(
            QCoreApplication::arguments(), StoredLanguage().value_or(Language::Hungarian));
        if (command.action != CommandLine::Action::Run) {
            std::FILE* stream = command.action == CommandLine::Action::Error ? stderr : stdout;
            std::fputs(command.text.toUtf8().constData(), stream);
            std::fflush(stream);
            return command.exitCode;
        }
    }

    QApplication app(argc, argv);
    // Before any window: the texts and the numbers of the chosen language, and Qt's own texts
    // (the file dialog of "Kép mentése…") in it too.
    UseLanguage(command.language);
    QTranslator qtTexts;
    InstallQtTexts(qtTexts, command.language);
    QApplication::setApplicationDisplayName(QStringLiteral("Mirtova"));
    // The menu entry's name, so the desktop pairs the windows with the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("mirtova"));
    // Debian has neither face; Liberation Sans has Arial's metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setQuitOnLastWindowClosed(false);

    // A seed from the command line stands where the clock's value would.
    CreateWindows(command.seed);
    Windows.Menu->UseQtTexts(qtTexts);
    if (command.quitWhenShown)
        QuitWhenShown(Windows.Menu);
    Windows.Menu->show();
    platform::CentreOnScreen(Windows.Menu);
    const int code = QApplication::exec();
    DestroyWindows();
    return code;
}
