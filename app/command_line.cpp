// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "app/command_words.h"
#include "frame/platform.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {
// Marked with QT_TRANSLATE_NOOP so the text is collected for the "CommandLine" context but stays
// untranslated here; Options translates it through CommandLine::tr only when it builds a parser,
// after Read has installed the chosen language.
const char* const kSummary = QT_TRANSLATE_NOOP("CommandLine",
    "Mirtova: a valószínűségszámítás klasszikus törvényeinek "
    "szemléltetése élő szimulációval, és véletlen minták előállítása.");
// The same no-op marking; Read appends this text, translated, to both seed errors (a missing value
// and a value TextToSeed refuses), so the range is worded in one place.
const char* const kSeedRange = QT_TRANSLATE_NOOP(
    "CommandLine", "A mag 0 és 4294967295 közötti egész szám (csak számjegyek).");

// Qt's own options, which QApplication takes off the command line once it exists (QGuiApplication,
// QApplication and the X11 platform). They are read before that, so that help, version and
// errors need no display: known here, they are neither refused nor shown in the help.
const char* const kQtOptionsWithValue[] = { "platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon",
    "session", "style", "stylesheet", "qmljsdebugger", "display", "name", "visual" };
// These take no value, so unlike the names above they never enter withValues, and
// MarkNegativeNumbers treats the argument after them as a possible parameter.
const char* const kQtSwitches[] = { "reverse", "testability", "widgetcount", "nograb", "dograb" };

// The options, their descriptions in the language installed when they are made. Long names
// after one dash too, so Qt's "-reverse" is never read as "-r -e -v ...".
struct Options {
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") },
        CommandLine::tr("Kiírja ezt a súgót, és kilép.") };
    QCommandLineOption version { { QStringLiteral("v"), QStringLiteral("version") },
        CommandLine::tr("Kiírja a program változatát, és kilép.") };
    // The value name "N" is what makes this an option with a value; the range itself is checked
    // later by TextToSeed in Read, not by the parser.
    QCommandLineOption seed { QStringLiteral("seed"),
        CommandLine::tr("A véletlen számok sorozatát az óra helyett az N magból indítja (0 és "
                        "4294967295 közötti egész szám): ugyanaz a mag és ugyanazok a "
                        "kattintások ugyanazokat a képeket és mintákat adják."),
        QStringLiteral("N") };
    QCommandLineOption language { QStringLiteral("lang"),
        CommandLine::tr("A program nyelve: magyar (hu) vagy angol (en); erősebb a jobb gombos "
                        "menü „Nyelv / Language” választásánál."),
        QStringLiteral("hu|en") };
    QCommandLineOption law { QStringLiteral("law"),
        CommandLine::tr("A TÖRVÉNY ábráját készíti el, ablak megjelenítése nélkül, úgy, ahogy az "
                        "ablaka rajzolná: a beállító párbeszédablak mezőit a --set értékeivel "
                        "tölti ki, a párbeszédablak saját ellenőrzéseivel állítja be, majd a "
                        "--runs minden k értékére egyszer megnyomja a futtató gombot. A törvények "
                        "és mezőik listája alább."),
        CommandLine::tr("TÖRVÉNY") };
    QCommandLineOption set { QStringLiteral("set"),
        CommandLine::tr("A beállító párbeszédablak NÉV nevű mezőjébe az ÉRTÉK szöveget írja "
                        "(többször is megadható); a számokat a program nyelvének tizedesjelével "
                        "kell írni."),
        CommandLine::tr("NÉV=ÉRTÉK") };
    QCommandLineOption runs { QStringLiteral("runs"),
        CommandLine::tr("A futtató gomb megnyomásai, mindegyik a maga k értékével, vesszővel "
                        "elválasztva (például 10,100)."),
        QStringLiteral("K[,K…]") };
    // The bounds in this text are not the ones enforced: ReadLaw checks against
    // CommandLine::SmallestSize and LargestSize, so the two must be changed together.
    QCommandLineOption size { QStringLiteral("size"),
        CommandLine::tr("Az ablak mérete képpontban, amelyben az ábra készül (alapértelmezés: "
                        "1366x768; legalább 640x480, legfeljebb 7680x4320)."),
        CommandLine::tr("SZxM") };
    // No value name, so this is a switch and its name stays out of withValues.
    QCommandLineOption readout { QStringLiteral("readout"),
        CommandLine::tr("A mérőszámok táblája is rákerül az ábrára (mint az F2 billentyűvel).") };
    QCommandLineOption picture { QStringLiteral("picture"),
        CommandLine::tr("Ebbe a fájlba menti az ábrát PNG-képként."), CommandLine::tr("FÁJL.png") };
    QCommandLineOption animation { QStringLiteral("animation"),
        CommandLine::tr("Ebbe a fájlba rögzíti a futásokat animált GIF-képként, úgy, ahogy a "
                        "„Futás rögzítése…” menüpont rögzítené őket."),
        CommandLine::tr("FÁJL.gif") };
    QCommandLineOption sample { QStringLiteral("sample"),
        CommandLine::tr("ELOSZLÁS eloszlású mintát készít: ugyanazt a szöveget, amelyet a "
                        "mintagenerálás ablaka a vágólapra tesz, a fejlécsorokkal együtt; a "
                        "paraméterek (PARAM…) az ablak mezőinek sorrendjében követik. Az "
                        "eloszlások és paramétereik listája alább."),
        CommandLine::tr("ELOSZLÁS") };
    QCommandLineOption count { QStringLiteral("count"),
        CommandLine::tr("A mintaelemek száma (a --sample mellett kötelező)."),
        QStringLiteral("N") };
    QCommandLineOption output { QStringLiteral("output"),
        CommandLine::tr("Ebbe a fájlba írja a mintát (alapértelmezés: a szabványos kimenet)."),
        CommandLine::tr("FÁJL") };
    // For the start-up benchmark only, so not in the help and not translated.
    QCommandLineOption quitWhenShown { QStringLiteral("quit-when-shown"), QString() };
    // The names of the options that take a value.
    QStringList withValues;

    // Every CommandLine::tr here runs at construction, so the descriptions follow whatever
    // language is installed at that moment; Read builds a second Options for the help for that
    // reason.
    explicit Options(QCommandLineParser& parser)
    {
        // Set before any option is added, so single-dash words such as Qt's "-platform" or
        // "-reverse" are matched whole against the option names.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(CommandLine::tr(kSummary));
        // quitWhenShown is left out of this list: it is added apart with HiddenFromHelp and has no
        // value name, so it never reaches withValues either.
        const QList<QCommandLineOption> own { help, version, seed, language, law, set, runs, size,
            readout, picture, animation, sample, count, output };
        parser.addOptions(own);
        // Collects every name of each option that has a value name; help, version and readout add
        // nothing, while e.g. seed adds "seed". MarkNegativeNumbers relies on this list to know
        // which argument is a value.
        for (const QCommandLineOption& option : own)
            if (!option.valueName().isEmpty())
                withValues << option.names();
        quitWhenShown.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(quitWhenShown);
        for (const char* name : kQtOptionsWithValue) {
            // The value name "x" only makes the parser take the next argument as this option's
            // value; the empty description and HiddenFromHelp keep it out of the help.
            QCommandLineOption qt(QString::fromLatin1(name), QString(), QStringLiteral("x"));
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(qt);
            // Recorded too, so after e.g. "-platform" the following argument is skipped as a value
            // and never marked as a parameter.
            withValues << qt.names();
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

// Splits each English template at "%1" into a prefix and a suffix and checks that `found` has
// both; e.g. "Missing value after '--seed'." leaves "--seed" between them, which is put back into
// the template translated in the "QCommandLineParser" context. The size check keeps a too-short
// text, where prefix and suffix would overlap, from matching.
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
    // A finding that matches no template, such as one Qt words otherwise, is passed on unchanged
    // in English.
    return found;
}

// Given without its value: only the last argument can be, and the parser has counted it then.
bool ValueMissing(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // optionNames holds one entry per occurrence as given, while values holds only the values
    // read; e.g. "--lang hu --lang" counts "lang" twice against one value, so 2 > 1. Only the
    // option's first name is counted; both callers' options have a single name.
    return parser.optionNames().count(option.names().constFirst()) > parser.values(option).size();
}

// A negative number among a sample's parameters ("normal -1 2") would be read as an unknown
// option; no option's name starts with a digit, a comma or a point, so such an argument is a
// parameter unless it is the value of the option before it. It is marked for the parser, and
// the mark is taken off the positional arguments again.
const QChar kParameterMark(0xFDD0);

// Index 0 is skipped as the program's path. Traced on "--sample normal -1 2 --count 5": "sample"
// is in withValues, so "normal" is passed over as its value; "-1" starts with a dash and a digit
// and is marked; "2" has no dash; "count" sets valueNext, so "5" is passed over.
QStringList MarkNegativeNumbers(const QStringList& arguments, const Options& options)
{
    QStringList marked = arguments;
    bool valueNext = false;
    for (qsizetype i = 1; i < marked.size(); ++i) {
        const QString& argument = marked[i];
        // Everything after "--" is positional to the parser already, so nothing there is marked.
        if (argument == QLatin1String("--"))
            break;
        // valueNext only ever covers the single argument right after an option with a value, so it
        // is cleared before the checks below.
        const bool wasValue = valueNext;
        valueNext = false;
        // A value is never marked, so "--seed -5" still hands "-5" to the seed, where TextToSeed
        // refuses it; a lone "-" is left for the parser.
        if (wasValue || !argument.startsWith(QLatin1Char('-')) || argument.size() == 1)
            continue;
        const QChar second = argument[1];
        // Both a point and a comma may lead a number, as the decimal mark depends on the program's
        // language.
        if (second.isDigit() || second == QLatin1Char('.') || second == QLatin1Char(',')) {
            marked[i].prepend(kParameterMark);
            continue;
        }
        // One or two leading dashes are dropped to get the name, e.g. "-platform" gives
        // "platform"; a name with "=" already carries its value, and an unknown name gives false.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        valueNext = !name.contains(QLatin1Char('=')) && options.withValues.contains(name);
    }
    return marked;
}

// Takes the list by value and removes only the first character of marked arguments, so ReadSample
// sees "-1" again exactly as typed.
QStringList Unmarked(QStringList arguments)
{
    for (QString& argument : arguments)
        if (argument.startsWith(kParameterMark))
            argument.remove(0, 1);
    return arguments;
}

// "a, b, c" of the words' names.
template <typename Words> QString NameList(const Words& words)
{
    // Used in error texts to list what may be chosen; any range whose elements have a Latin-1
    // `name` works, e.g. LawWords(), SampleWords() or a law's fields, giving "a, b, c".
    QStringList names;
    for (const auto& w : words)
        names << QString::fromLatin1(w.name);
    return names.join(QStringLiteral(", "));
}

// A field as the help lists it: its name, and for a choice its values ("function=exp|sin").
QString FieldText(const FieldWord& field)
{
    QString text = QString::fromLatin1(field.name);
    if (field.choices.empty())
        return text;
    QStringList words;
    for (const ChoiceWord& choice : field.choices)
        words << QString::fromLatin1(choice.word);
    return text + QLatin1Char('=') + words.join(QLatin1Char('|'));
}

// Lists only the choice words, comma-separated, for the message when a --set value is not one of
// them, unlike FieldText's "|" form in the help.
QString ChoiceList(const FieldWord& field)
{
    QStringList words;
    for (const ChoiceWord& choice : field.choices)
        words << QString::fromLatin1(choice.word);
    return words.join(QStringLiteral(", "));
}

// What the help says of the laws and distributions, in the words the options take.
QString WordsHelp()
{
    QStringList laws;
    for (const LawWord& law : LawWords()) {
        QStringList fields;
        for (const FieldWord& field : law.fields)
            fields << FieldText(field);
        // A law without fields is listed with a dash, so every law still gets one line.
        laws << QStringLiteral("  %1: %2")
                    .arg(QString::fromLatin1(law.name),
                        fields.isEmpty() ? QStringLiteral("–") : fields.join(QStringLiteral(", ")));
    }
    QStringList distributions;
    for (const SampleWord& d : SampleWords()) {
        QStringList params;
        for (const auto& [name, field] : d.params)
            params << QString::fromLatin1(name);
        // Distributions that take a list of values end with a placeholder word, as they accept any
        // number of parameters.
        if (d.values)
            params << CommandLine::tr("ÉRTÉK…");
        distributions << QStringLiteral("  %1 %2").arg(
            QString::fromLatin1(d.name), params.join(' '));
    }
    // Every piece goes through CommandLine::tr, so the whole closing block follows the language
    // installed before the help was asked for.
    return CommandLine::tr("A törvények (--law) és mezőik (--set NÉV=ÉRTÉK):\n%1")
               .arg(laws.join(QLatin1Char('\n')))
        + QLatin1Char('\n')
        + CommandLine::tr("Az eloszlások (--sample) és paramétereik, sorrendben:\n%1")
              .arg(distributions.join(QLatin1Char('\n')))
        + QLatin1Char('\n')
        + CommandLine::tr("Hibás törvény, mező vagy érték esetén a program a párbeszédablak "
                          "vagy az ablak saját üzenetét írja ki, 2-es kóddal lép ki, és nem ír "
                          "fájlt; ha a kimenet nem írható, megmondja, miért, és 1-es kóddal lép "
                          "ki.")
        + QLatin1Char('\n')
        + CommandLine::tr("Példa – ábra egy diára: mirtova --law galton --set p=0,5 --set n=20 "
                          "--runs 100,1000 --seed 7 --size 1920x1080 --picture galton.png")
        + QLatin1Char('\n')
        + CommandLine::tr(
            "Példa – házi feladat: minden hallgató saját mintát kap, a "
            "hallgató számával mint véletlen maggal: for n in 101 102 103; do mirtova "
            "--sample normal 10 2 --count 50 --seed $n --output minta-$n.txt; done")
        + QLatin1Char('\n');
}

// --law with its --set, --runs, --size, --readout and --picture into `result`; what is wrong, or
// nothing.
QString ReadLaw(
    const QCommandLineParser& parser, const Options& options, CommandLine::Result& result)
{
    using Request = CommandLine::LawRequest;
    // The checks below return at the first fault; result.law is assigned only at the very end, so
    // an error leaves nothing half-filled.
    Request request;
    const QString name = parser.value(options.law);
    request.law = FindLaw(name);
    if (!request.law)
        return CommandLine::tr("ismeretlen törvény: „%1”. A választható törvények: %2.")
            .arg(name, NameList(LawWords()));
    const QString law = QString::fromLatin1(request.law->name);
    const QStringList sets = parser.values(options.set);
    // Refused before any --set is looked at, so the message names the law rather than a missing
    // field.
    if (!sets.isEmpty() && request.law->fields.empty())
        return CommandLine::tr("a(z) „%1” törvénynek nincsenek beállításai, a --set kapcsoló nem "
                               "adható meg hozzá.")
            .arg(law);
    for (const QString& set : sets) {
        const qsizetype eq = set.indexOf(QLatin1Char('='));
        // -1 (no "=") and 0 (an empty name, as in "=5") are both refused; the value may be empty
        // or contain further "=" signs, as it is everything after the first one.
        if (eq <= 0)
            return CommandLine::tr("a --set kapcsoló értéke NÉV=ÉRTÉK alakú, nem „%1”.").arg(set);
        Request::Setting setting;
        const QString field = set.left(eq);
        setting.field = request.law->FindField(field);
        setting.text = set.mid(eq + 1);
        if (!setting.field)
            return CommandLine::tr("a(z) „%1” törvénynek nincs „%2” nevű mezője. A mezői: %3.")
                .arg(law, field, NameList(request.law->fields));
        // Compared by FieldWord pointer, so "--set p=1 --set p=2" is refused rather than the later
        // value winning.
        for (const Request::Setting& before : request.settings)
            if (before.field == setting.field)
                return CommandLine::tr("a(z) „%1” mező kétszer kapott értéket.").arg(field);
        // Only a choice field's value is checked here, against its words; other values are typed
        // into the dialog as text and left to the dialog's own checks in DrawLaw.
        if (!setting.field->choices.empty()) {
            setting.choice = setting.field->FindChoice(setting.text);
            if (!setting.choice)
                return CommandLine::tr("a(z) „%1” mező értéke nem lehet „%2”. A választható "
                                       "értékek: %3.")
                    .arg(field, setting.text, ChoiceList(*setting.field));
        }
        request.settings.push_back(setting);
    }
    // Each --runs is split on commas and repeated options join in order: "--runs 10,100 --runs 5"
    // gives 10, 100, 5. Empty pieces from "10,,5" are kept as empty texts for the window's CheckK
    // to refuse.
    for (const QString& runs : parser.values(options.runs))
        request.runs << runs.split(QLatin1Char(','));
    if (!request.runs.isEmpty() && !request.law->runButton)
        return CommandLine::tr("a(z) „%1” törvény ablakának nincs futtató gombja (a beállítás "
                               "maga futtatja), a --runs kapcsoló nem adható meg hozzá.")
            .arg(law);
    if (parser.isSet(options.size)) {
        const QString text = parser.value(options.size);
        // At most five digits per side, so toInt cannot overflow; a text that does not match gives
        // the default invalid QSize (-1 by -1), which fails the lower bound below.
        static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
        const QRegularExpressionMatch match = form.match(text);
        const QSize size = match.hasMatch()
            ? QSize(match.captured(1).toInt(), match.captured(2).toInt())
            : QSize();
        const QSize small = CommandLine::SmallestSize, large = CommandLine::LargestSize;
        if (size.width() < small.width() || size.height() < small.height()
            || size.width() > large.width() || size.height() > large.height())
            return CommandLine::tr("érvénytelen méret: „%1”. A méret SZÉLESSÉGxMAGASSÁG "
                                   "képpontban, legalább %2x%3, legfeljebb %4x%5 (például "
                                   "1366x768).")
                .arg(text)
                .arg(small.width())
                .arg(small.height())
                .arg(large.width())
                .arg(large.height());
        request.size = size;
    }
    request.readout = parser.isSet(options.readout);
    request.picture = parser.value(options.picture);
    request.animation = parser.value(options.animation);
    // One of the two outputs is required; both may be given, and RunLaw then writes the animation
    // first and the picture after it.
    if (request.picture.isEmpty() && request.animation.isEmpty())
        return CommandLine::tr("a --law mellett a --picture vagy az --animation kapcsolóval meg "
                               "kell adni a kép fájlját.");
    result.law = std::move(request);
    return {};
}

// --sample with its parameters, --count and --output into `result`; what is wrong, or nothing.
QString ReadSample(const QCommandLineParser& parser, const Options& options,
    const QStringList& params, CommandLine::Result& result)
{
    CommandLine::SampleRequest request;
    const QString name = parser.value(options.sample);
    request.distribution = FindSample(name);
    if (!request.distribution)
        return CommandLine::tr("ismeretlen eloszlás: „%1”. A választható eloszlások: %2.")
            .arg(name, NameList(SampleWords()));
    const SampleWord& d = *request.distribution;
    // A distribution with a values list takes any number of parameters, none included; otherwise
    // the count must match exactly, e.g. two expected and "normal 10" given reports 1.
    if (!d.values && params.size() != qsizetype(d.params.size())) {
        QStringList names;
        for (const auto& [param, field] : d.params)
            names << QString::fromLatin1(param);
        return CommandLine::tr("a(z) „%1” eloszlás paraméterei, ebben a sorrendben: %2 (most "
                               "megadott paraméterek száma: %3).")
            .arg(QString::fromLatin1(d.name), names.join(QLatin1Char(' ')))
            .arg(params.size());
    }
    // The parameters' texts are not checked here: MakeSample types them into the sample window's
    // fields, whose own checks refuse bad ones.
    request.params = params;
    if (!parser.isSet(options.count))
        return CommandLine::tr("a --sample mellett a --count kapcsolóval meg kell adni a "
                               "mintaelemek számát.");
    // Only the presence of --count is checked; its text goes to the window's sample size field as
    // it is.
    request.count = parser.value(options.count);
    // An empty output means the standard output, as WriteOut handles it.
    request.output = parser.value(options.output);
    result.sample = std::move(request);
    return {};
}
} // namespace

CommandLine::Result CommandLine::Read(const QStringList& arguments, Language fallback)
{
    QCommandLineParser parser;
    const Options options(parser);
    // The result of parsing is kept rather than acted on at once, so the language and help are
    // decided first and every later message comes out in the chosen language.
    const bool parsed = parser.parse(MarkNegativeNumbers(arguments, options));

    Result result;
    const QStringList languages = parser.values(options.language);
    Language given = Language::Hungarian;
    // A language counts only when given exactly once and known; otherwise the fallback is used,
    // even for the error saying the --lang value was wrong.
    const bool goodLanguage
        = languages.size() == 1 && LanguageFromCode(languages[0].toStdString(), given);
    result.language = goodLanguage ? given : fallback;
    // Called before any tr below, so every message and the help after this point use
    // result.language.
    m_language.Use(result.language);

    // Help and version answer whatever else the line holds.
    if (parser.isSet(options.help)) {
        // Made again now that the language's texts are installed.
        QCommandLineParser shown;
        // A fresh parser and Options, as the first ones' descriptions were translated before the
        // language was installed.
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
            + QLatin1Char('\n') + WordsHelp();
        return result;
    }
    if (parser.isSet(options.version)) {
        result.action = Action::Version;
        result.text = QStringLiteral("%1 %2\n").arg(
            QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        return result;
    }

    result.quitWhenShown = parser.isSet(options.quitWhenShown);
    // Looked up by name, which works because "platform" was registered as a hidden option among
    // Qt's own.
    result.platformGiven = parser.isSet(QStringLiteral("platform"));
    const bool drawing = parser.isSet(options.law), sampling = parser.isSet(options.sample);
    const QStringList positional = Unmarked(parser.positionalArguments());
    const QString error = [&]() -> QString {
        QStringList wrong;
        // One-letter names are shown with one dash and longer ones with two, e.g. "x" as "-x" and
        // "foo" as "--foo".
        for (const QString& name : parser.unknownOptionNames())
            wrong << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        // A sample's parameters are the only arguments that are no option.
        if (!sampling)
            wrong << positional;
        if (!wrong.isEmpty())
            return tr("ismeretlen kapcsoló vagy fölösleges argumentum: %1")
                .arg(wrong.join(QStringLiteral(", ")));
        // Checked before the parser's own failure so that a missing --lang or --seed value gets
        // the program's message instead of Qt's.
        if (ValueMissing(parser, options.language))
            return tr(
                "a --lang kapcsoló után meg kell adni a nyelvet: hu (magyar) vagy en (angol).");
        if (ValueMissing(parser, options.seed))
            return tr("a --seed kapcsoló után meg kell adni a magot.\n%1").arg(tr(kSeedRange));
        // The rest of the parser's own findings (a value after a switch, an option without its
        // value), in Qt's words.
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
        // Options that may appear only once; --set and --runs are left out as they may repeat.
        for (const QCommandLineOption* once : { &options.law, &options.sample, &options.size,
                 &options.picture, &options.animation, &options.count, &options.output })
            if (parser.values(*once).size() > 1)
                return tr("a --%1 kapcsoló csak egyszer adható meg.").arg(once->names()[0]);
        if (drawing && sampling)
            return tr("a --law és a --sample kapcsoló közül csak az egyik adható meg.");
        // Options belonging to --law alone are refused without it, before ReadLaw would ignore
        // them.
        for (const QCommandLineOption* own : { &options.set, &options.runs, &options.size,
                 &options.readout, &options.picture, &options.animation })
            if (!drawing && parser.isSet(*own))
                return tr("a --%1 kapcsoló csak a --law mellett adható meg.").arg(own->names()[0]);
        for (const QCommandLineOption* own : { &options.count, &options.output })
            if (!sampling && parser.isSet(*own))
                return tr("a --%1 kapcsoló csak a --sample mellett adható meg.")
                    .arg(own->names()[0]);
        if (drawing)
            return ReadLaw(parser, options, result);
        if (sampling)
            return ReadSample(parser, options, positional, result);
        return {};
    }();
    // On any error the seed and both requests are cleared, so the caller finds only the Error
    // action, its text and exit code 2; the language chosen above is kept.
    if (!error.isEmpty()) {
        result.action = Action::Error;
        result.text = tr("mirtova: %1\nA kapcsolók listája: mirtova --help\n").arg(error);
        result.exitCode = 2;
        result.seed.reset();
        result.law.reset();
        result.sample.reset();
        return result;
    }
    // With neither request the action is left as Result sets it, which is how a plain start with
    // no batch work comes back.
    if (result.law)
        result.action = Action::Law;
    else if (result.sample)
        result.action = Action::Sample;
    return result;
}
