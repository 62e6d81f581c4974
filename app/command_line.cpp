// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "frame/platform.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>

namespace {
const char* const kSummary = QT_TRANSLATE_NOOP("CommandLine",
    "Mirtova: a valószínűségszámítás klasszikus törvényeinek "
    "szemléltetése élő szimulációval, és véletlen minták előállítása.");
const char* const kSeedRange = QT_TRANSLATE_NOOP(
    "CommandLine", "A mag 0 és 4294967295 közötti egész szám (csak számjegyek).");

// Qt's own options, which QApplication takes off the command line once it exists (QGuiApplication,
// QApplication and the X11 platform). They are read before that, so that help, version and
// errors need no display: known here, they are neither refused nor shown in the help.
const char* const kQtOptionsWithValue[] = { "platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon",
    "session", "style", "stylesheet", "qmljsdebugger", "display", "name", "visual" };
const char* const kQtSwitches[] = { "reverse", "testability", "widgetcount", "nograb", "dograb" };

// The options, their descriptions in the language installed when they are made. Long names
// after one dash too, so Qt's "-reverse" is never read as "-r -e -v ...".
struct Options {
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        CommandLine::tr("Kiírja ezt a súgót, és kilép.") };
    QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") },
        CommandLine::tr("Kiírja a program változatát, és kilép.") };
    QCommandLineOption seed { QStringLiteral("seed"),
        CommandLine::tr("A véletlen számok sorozatát az óra helyett az N magból indítja (0 és "
                        "4294967295 közötti egész szám): ugyanaz a mag és ugyanazok a "
                        "kattintások ugyanazokat a képeket és mintákat adják."),
        QStringLiteral("N") };
    QCommandLineOption language { QStringLiteral("lang"),
        CommandLine::tr("A program nyelve: magyar (hu) vagy angol (en); erősebb a jobb gombos "
                        "menü „Nyelv / Language” választásánál."),
        QStringLiteral("hu|en") };
    // For the start-up benchmark only, so not in the help and not translated.
    QCommandLineOption quitWhenShown { QStringLiteral("quit-when-shown"), QString() };

    explicit Options(QCommandLineParser& parser)
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(CommandLine::tr(kSummary));
        parser.addOptions({ help, version, seed, language });
        quitWhenShown.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(quitWhenShown);
        for (const char* name : kQtOptionsWithValue) {
            QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("x"));
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
        }
        for (const char* name : kQtSwitches) {
            QCommandLineOption qt(QString::fromLatin1(name));
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
        }
    }
};

// The findings the parser words while it reads, in Qt's own English as no catalogue of Qt's is
// installed then (the language is known only from what it read): said again in the chosen
// language through Qt's catalogue. Plain strings, as they belong to Qt's catalogue, not ours.
const char* const kQtFindings[] = { "Missing value after '%1'.", "Unexpected value after '%1'." };

QString InChosenLanguage(const QString& found)
{
    for (const char* finding : kQtFindings) {
        const QString english = QString::fromLatin1(finding);
        const qsizetype at = english.indexOf(QLatin1String("%1"));
        const QString before = english.left(at), after = english.mid(at + 2);
        if (found.size() >= before.size() + after.size() && found.startsWith(before)
            && found.endsWith(after))
            return QCoreApplication::translate("QCommandLineParser", finding)
                .arg(found.mid(before.size(), found.size() - before.size() - after.size()));
    }
    return found;
}

// Given without its value: only the last argument can be, and the parser has counted it then.
bool ValueMissing(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    return parser.optionNames().count(option.names().constFirst()) > parser.values(option).size();
}
} // namespace

CommandLine::Result CommandLine::Read(const QStringList& arguments, Language fallback)
{
    QCommandLineParser parser;
    const Options options(parser);
    const bool parsed = parser.parse(arguments);

    Result result;
    const QStringList languages = parser.values(options.language);
    Language given = Language::Hungarian;
    const bool goodLanguage
        = languages.size() == 1 && LanguageFromCode(languages[0].toStdString(), given);
    result.language = goodLanguage ? given : fallback;
    m_language.Use(result.language);

    // Help and version answer whatever else the line holds.
    if (parser.isSet(options.help)) {
        // Made again now that the language's texts are installed.
        QCommandLineParser shown;
        const Options described(shown);
        result.action = Action::Help;
        result.text = shown.helpText() + QLatin1Char('\n')
            + tr("A program ablakai a képernyőn jelennek meg; a leírást az F1 billentyű vagy a "
                 "„Leírás” gomb nyitja meg.")
            + QLatin1Char('\n')
            + tr("A szemléltető ablakok billentyűi: Enter vagy Szóköz – a fókuszban lévő gomb; "
                 "Esc – a futás leállítása; F2 – mérőszámok; F3 – menet; F5 – szünet vagy "
                 "folytatás; F6 – egy lépés; F7 – lassabb; F8 – gyorsabb; Ctrl+C, Ctrl+S – az "
                 "ábra másolása, mentése; Ctrl+Shift+C – az ábra leírásának másolása; Shift+F10 "
                 "vagy Menü – az ábra menüje.")
            + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(options.version)) {
        result.action = Action::Version;
        result.text = QStringLiteral("%1 %2\n").arg(
            QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        return result;
    }

    result.quitWhenShown = parser.isSet(options.quitWhenShown);
    const QString error = [&]() -> QString {
        QStringList wrong;
        for (const QString& name : parser.unknownOptionNames())
            wrong << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        wrong << parser.positionalArguments();
        if (!wrong.isEmpty())
            return tr("ismeretlen kapcsoló vagy fölösleges argumentum: %1")
                .arg(wrong.join(QStringLiteral(", ")));
        if (ValueMissing(parser, options.language))
            return tr(
                "a --lang kapcsoló után meg kell adni a nyelvet: hu (magyar) vagy en (angol).");
        if (ValueMissing(parser, options.seed))
            return tr("a --seed kapcsoló után meg kell adni a magot.\n%1").arg(tr(kSeedRange));
        // The rest of the parser's own findings (a value after a switch, a Qt option without
        // its value), in Qt's words.
        if (!parsed)
            return InChosenLanguage(parser.errorText());
        if (languages.size() > 1)
            return tr("a --lang kapcsoló csak egyszer adható meg.");
        if (languages.size() == 1 && !goodLanguage)
            return tr("ismeretlen nyelv: „%1”. A választható nyelvek: hu (magyar) és en (angol).")
                .arg(languages[0]);
        const QStringList seeds = parser.values(options.seed);
        if (seeds.size() > 1)
            return tr("a --seed kapcsoló csak egyszer adható meg.");
        if (seeds.size() == 1) {
            uint32_t value = 0;
            if (!TextToSeed(seeds[0], value))
                return tr("érvénytelen véletlen mag: „%1”.\n%2").arg(seeds[0], tr(kSeedRange));
            result.seed = value;
        }
        return {};
    }();
    if (!error.isEmpty()) {
        result.action = Action::Error;
        result.text = tr("mirtova: %1\nA kapcsolók listája: mirtova --help\n").arg(error);
        result.exitCode = 2;
    }
    return result;
}
