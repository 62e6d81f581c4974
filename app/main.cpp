// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language_choice.h"
#include "app/main_menu.h"
#include "app/windows.h"
#include "common/language.h"
#include "frame/platform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstdint>
#include <cstdio>
#include <optional>

namespace {
const char* const kSummary = QT_TRANSLATE_NOOP("main",
    "Mirtova: a valószínűségszámítás klasszikus törvényeinek "
    "szemléltetése élő szimulációval, és véletlen minták előállítása.");

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

QString HelpText()
{
    return QCoreApplication::translate("main",
        "Használat: mirtova [kapcsolók]\n\n%1\n\n"
        "Kapcsolók:\n"
        "  -h, --help       Kiírja ezt a súgót, és kilép.\n"
        "  -v, --version    Kiírja a program változatát, és kilép.\n"
        "  --seed N         A véletlen számok sorozatát az óra helyett az N "
        "magból indítja\n"
        "                   (0 és 4294967295 közötti egész szám): ugyanaz a "
        "mag és ugyanazok\n"
        "                   a kattintások ugyanazokat a képeket és mintákat "
        "adják.\n"
        "  --lang hu|en     A program nyelve: magyar (hu) vagy angol (en); "
        "erősebb a\n"
        "                   jobb gombos menü „Nyelv / Language” "
        "választásánál.\n\n"
        "A program ablakai a képernyőn jelennek meg; a leírást az F1 billentyű "
        "vagy a „Leírás” gomb nyitja meg.\n")
        .arg(QCoreApplication::translate("main", kSummary));
}

enum class CommandLine { Run, Done, Error };

void PrintError(const QString& what)
{
    Print(stderr,
        QCoreApplication::translate("main", "mirtova: %1\nA kapcsolók listája: mirtova --help\n")
            .arg(what));
}

const char* const kSeedRange
    = QT_TRANSLATE_NOOP("main", "A mag 0 és 4294967295 közötti egész szám (csak számjegyek).");

// The program's own options. Qt's options (-platform, -style ...) are taken by QApplication
// before these are read; the parser knows only ours, in long form after one dash or two, so
// "-reverse" is never read as "-r -e -v ...".
// `seed` is set when --seed gave one.
CommandLine ReadCommandLine(
    const QStringList& arguments, bool final, std::optional<uint32_t>* seed = nullptr)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption version(
        QStringList { QStringLiteral("v"), QStringLiteral("version") });
    const QCommandLineOption seedOption(QStringLiteral("seed"), QString(), QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption languageOption(
        QStringLiteral("lang"), QString(), QStringLiteral("hu|en"));
    parser.addOption(seedOption);
    parser.addOption(languageOption);
    const bool parsed = parser.parse(arguments);
    const QStringList languages = parser.values(languageOption);
    Language chosen = Language::Hungarian;
    const bool goodLanguage
        = languages.size() == 1 && LanguageFromCode(languages[0].toStdString(), chosen);
    if (parser.isSet(help)) {
        Print(stdout, HelpText());
        return CommandLine::Done;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("Mirtova %1\n").arg(QStringLiteral(MIRTOVA_VERSION)));
        return CommandLine::Done;
    }
    if (!final)
        return CommandLine::Run;
    QStringList wrong;
    for (const QString& name : parser.unknownOptionNames())
        wrong << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    wrong << parser.positionalArguments();
    if (!parsed && wrong.isEmpty() && !arguments.isEmpty()
        && QStringList({ "-lang", "--lang" }).contains(arguments.last())) {
        PrintError(QCoreApplication::translate("main",
            "a --lang kapcsoló után meg kell adni a nyelvet: hu (magyar) vagy en (angol)."));
        return CommandLine::Error;
    }
    if (!parsed && wrong.isEmpty() && !arguments.isEmpty()
        && QStringList({ "-seed", "--seed" }).contains(arguments.last())) {
        PrintError(
            QCoreApplication::translate("main", "a --seed kapcsoló után meg kell adni a magot.\n%1")
                .arg(QCoreApplication::translate("main", kSeedRange)));
        return CommandLine::Error;
    }
    if (!parsed || !wrong.isEmpty()) {
        PrintError(QCoreApplication::translate(
            "main", "ismeretlen kapcsoló vagy fölösleges argumentum: %1")
                       .arg(wrong.isEmpty() ? arguments.mid(1).join(QLatin1Char(' '))
                                            : wrong.join(QStringLiteral(", "))));
        return CommandLine::Error;
    }
    if (languages.size() > 1) {
        PrintError(
            QCoreApplication::translate("main", "a --lang kapcsoló csak egyszer adható meg."));
        return CommandLine::Error;
    }
    if (languages.size() == 1 && !goodLanguage) {
        PrintError(QCoreApplication::translate(
            "main", "ismeretlen nyelv: „%1”. A választható nyelvek: hu (magyar) és en (angol).")
                       .arg(languages[0]));
        return CommandLine::Error;
    }
    const QStringList seeds = parser.values(seedOption);
    if (seeds.size() > 1) {
        PrintError(
            QCoreApplication::translate("main", "a --seed kapcsoló csak egyszer adható meg."));
        return CommandLine::Error;
    }
    if (seeds.size() == 1) {
        uint32_t value = 0;
        if (!TextToSeed(seeds[0], value)) {
            PrintError(QCoreApplication::translate("main", "érvénytelen véletlen mag: „%1”.\n%2")
                           .arg(seeds[0], QCoreApplication::translate("main", kSeedRange)));
            return CommandLine::Error;
        }
        if (seed)
            *seed = value;
    }
    return CommandLine::Run;
}
// The language --lang names, when it names a good one; the rest is read by ReadCommandLine.
std::optional<Language> LanguageGiven(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption languageOption(
        QStringLiteral("lang"), QString(), QStringLiteral("hu|en"));
    parser.addOption(languageOption);
    parser.parse(arguments);
    const QStringList values = parser.values(languageOption);
    Language language = Language::Hungarian;
    if (values.size() != 1 || !LanguageFromCode(values[0].toStdString(), language))
        return std::nullopt;
    return language;
}
} // namespace

int main(int argc, char* argv[])
{
    // Help and version answer on a terminal without a display, before any window exists.
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    // The language first, so help and errors are in it: --lang, else the stored choice, else
    // Hungarian. A core application is enough to read the settings and hold the translation.
    Language language = Language::Hungarian;
    {
        QCoreApplication core(argc, argv);
        language = LanguageGiven(raw).value_or(StoredLanguage().value_or(Language::Hungarian));
        UseLanguage(language);
        if (ReadCommandLine(raw, false) == CommandLine::Done)
            return 0;
    }

    QApplication app(argc, argv);
    // Before any window: the texts and the numbers of the chosen language.
    UseLanguage(language);
    QApplication::setApplicationName(QStringLiteral("Mirtova"));
    QApplication::setApplicationDisplayName(QStringLiteral("Mirtova"));
    QApplication::setApplicationVersion(QStringLiteral(MIRTOVA_VERSION));
    // The menu entry's name, so the desktop pairs the windows with the entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("mirtova"));
    std::optional<uint32_t> seed;
    if (ReadCommandLine(QCoreApplication::arguments(), true, &seed) == CommandLine::Error)
        return 2;
    // Qt's own texts (the file dialog of "Kép mentése…") in Hungarian too; in English they are
    // Qt's own.
    QTranslator qtTexts;
    if (language == Language::Hungarian
        && qtTexts.load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // Debian has neither face; Liberation Sans has Arial's metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setQuitOnLastWindowClosed(false);

    // A seed from the command line stands where the clock's value would.
    CreateWindows(seed);
    Windows.Menu->show();
    platform::CentreOnScreen(Windows.Menu);
    const int code = QApplication::exec();
    DestroyWindows();
    return code;
}
