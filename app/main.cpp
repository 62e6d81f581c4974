// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/batch_run.h"
#include "app/command_line.h"
#include "app/language_choice.h"
#include "app/main_menu.h"
#include "app/program.h"
#include "app/quit_when_shown.h"
#include "common/language.h"
#include "frame/platform.h"

#include <QApplication>
#include <QFont>

#include <cstdio>

namespace {
// What the program's windows need of the application, for the screen and for the command line.
void PrepareApplication()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Mirtova"));
    // The menu entry's name, so the desktop pairs the windows with the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("mirtova"));
    // Debian has neither face; Liberation Sans has Arial's metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setQuitOnLastWindowClosed(false);
}

// --law and --sample: the work without a window on the screen, then the end.
int RunBatch(int argc, char* argv[], const CommandLine::Result& command)
{
    // Without a display the windows are made on Qt's in-memory platform; with one they are made
    // there and never shown.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !command.platformGiven)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication();
    Program program(command.language, command.seed);
    BatchRun batch(program);
    return command.law ? batch.RunLaw(*command.law) : batch.RunSample(*command.sample);
}
} // namespace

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
        using Action = CommandLine::Action;
        if (command.action == Action::Help || command.action == Action::Version
            || command.action == Action::Error) {
            std::FILE* stream = command.action == CommandLine::Action::Error ? stderr : stdout;
            std::fputs(command.text.toUtf8().constData(), stream);
            std::fflush(stream);
            return command.exitCode;
        }
    }

    if (command.action != CommandLine::Action::Run)
        return RunBatch(argc, argv, command);

    QApplication app(argc, argv);
    PrepareApplication();

    // The program's state and windows: the chosen language's texts and numbers (Qt's own texts
    // too, for the file dialog of "Kép mentése…"), and the stream from the command line's seed
    // where one was given, else from the clock.
    Program program(command.language, command.seed);
    if (command.quitWhenShown)
        QuitWhenShown(program.Menu());
    program.Menu()->show();
    platform::CentreOnScreen(program.Menu(), nullptr);
    return QApplication::exec();
}
