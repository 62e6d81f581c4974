// SPDX-License-Identifier: GPL-3.0-or-later
// The description documents, "Leírás" and F1: the PDFs made at build time hold the titles a
// student looks for in their language, accents intact, with the same chapters in both; the
// program finds the PDF of its current language relative to itself (installed layout, build
// tree), says so in that language when it is missing, and hands the address to the desktop from
// the menu's button and from F1 in its windows; the install puts program, PDFs, menu entry and
// icons in the freedesktop places.
//
// Built twice: once against the program's own settings (no address set: the PDF is looked
// for beside the test program, where a test puts or removes a copy), once with settings.cpp
// compiled again for a web address per language, which must then be the one handed over.
#include "app/help.h"
#include "app/main_menu.h"
#include "app/settings.h"
#include "common/language.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_windows.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

// Stands in for the desktop's handler, so no viewer or browser is started.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

namespace {
bool MakeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("%PDF-1.4\n") > 0;
}

// Presses F1 in `window` as a person does: on its focused control, or the window itself.
void PressF1(QWidget* window)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_F1);
}

void AddLanguageColumn()
{
    QTest::addColumn<Language>("language");
}

#ifdef MIRTOVA_DESCRIPTION_PDF
QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of a PDF as pdftotext reads it, blanks and line breaks folded to one space.
QString PdfText(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-") });
    if (!pdftotext.waitForStarted() || !pdftotext.waitForFinished(60000)
        || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}
#endif
} // namespace

Q_DECLARE_METATYPE(Language)

class TestDescription : public QObject {
    Q_OBJECT
    UrlCatcher catcher;
    const QStringList schemes { QStringLiteral("file"), QStringLiteral("http"),
        QStringLiteral("https") };
    const bool configured = !QString::fromUtf8(MIRTOVA_DESCRIPTION_ADDRESS).isEmpty();

#ifdef MIRTOVA_DESCRIPTION_PDF
    QString pdfText[2];
#endif

    // The copy of the language's PDF beside the test program, as the build tree has one beside
    // mirtova.
    static QString BesideProgram(Language language)
    {
        return QCoreApplication::applicationDirPath()
            + (language == Language::English ? QStringLiteral("/description.pdf")
                                             : QStringLiteral("/leiras.pdf"));
    }

    QUrl Expected(Language language) const
    {
        if (!configured)
            return QUrl::fromLocalFile(BesideProgram(language));
        return QUrl(QString::fromUtf8(language == Language::English ? MIRTOVA_DESCRIPTION_ADDRESS_EN
                                                                    : MIRTOVA_DESCRIPTION_ADDRESS));
    }

    void RemoveBesideCopies()
    {
        if (configured)
            return;
        for (Language language : { Language::Hungarian, Language::English })
            QFile::remove(BesideProgram(language));
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        RemoveBesideCopies();
        Windows.Menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(Windows.Menu));
    }

    void cleanupTestCase()
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        RemoveBesideCopies();
    }

    // Every test function starts in the program's default language.
    void cleanup()
    {
        Context().language.SetNumbersOf(Language::Hungarian);
    }

    void findDescription_data()
    {
        AddLanguageColumn();
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("files"); // made under the root
        QTest::addColumn<QString>("programDir"); // under the root
        QTest::addColumn<QString>("found"); // under the root; empty: the configured address
        QTest::addColumn<QString>("missing"); // under the root, when nothing is found

        const auto hu = Language::Hungarian;
        const auto en = Language::English;
        const QString installed = QStringLiteral("share/mirtova/leiras.pdf");
        const QString installedEn = QStringLiteral("share/mirtova/description.pdf");
        QTest::newRow("installed prefix")
            << hu << QString() << QStringList { installed } << "bin" << installed << QString();
        QTest::newRow("en: installed prefix")
            << en << QString() << QStringList { installed, installedEn } << "bin" << installedEn
            << QString();
        QTest::newRow("build tree: beside the program")
            << hu << QString() << QStringList { "app/leiras.pdf" } << "app"
            << "app/leiras.pdf" << QString();
        QTest::newRow("en: build tree: beside the program")
            << en << QString() << QStringList { "app/leiras.pdf", "app/description.pdf" } << "app"
            << "app/description.pdf" << QString();
        QTest::newRow("installed wins over a stray copy")
            << hu << QString() << QStringList { installed, "bin/leiras.pdf" } << "bin" << installed
            << QString();
        QTest::newRow("en: installed wins over a stray copy")
            << en << QString() << QStringList { installedEn, "bin/description.pdf" } << "bin"
            << installedEn << QString();
        QTest::newRow("blank and accent in the prefix")
            << hu << QString() << QStringList { "Mirtova próba/share/mirtova/leiras.pdf" }
            << "Mirtova próba/bin"
            << "Mirtova próba/share/mirtova/leiras.pdf" << QString();
        QTest::newRow("missing") << hu << QString() << QStringList {} << "bin" << QString()
                                 << installed;
        // Each language opens only its own document: the other one is no stand-in.
        QTest::newRow("en: only the Hungarian PDF")
            << en << QString() << QStringList { installed, "bin/leiras.pdf" } << "bin" << QString()
            << installedEn;
        QTest::newRow("hu: only the English PDF")
            << hu << QString() << QStringList { installedEn, "bin/description.pdf" } << "bin"
            << QString() << installed;
        QTest::newRow("PDF elsewhere does not count")
            << hu << QString() << QStringList { "share/leiras.pdf", "bin/doc/leiras.pdf" } << "bin"
            << QString() << installed;
        QTest::newRow("configured address wins")
            << hu << "https://example.org/leiras.pdf" << QStringList { installed } << "bin"
            << QString() << QString();
        QTest::newRow("en: configured address wins")
            << en << "https://example.org/description.pdf" << QStringList { installedEn } << "bin"
            << QString() << QString();
    }

    void findDescription()
    {
        QFETCH(Language, language);
        QFETCH(QString, configured);
        QFETCH(QStringList, files);
        QFETCH(QString, programDir);
        QFETCH(QString, found);
        QFETCH(QString, missing);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString& f : files)
            QVERIFY(MakeFile(root.filePath(f)));
        QDir().mkpath(root.filePath(programDir));

        const DescriptionPlace place
            = FindDescription(language, configured, root.filePath(programDir));
        if (!configured.isEmpty()) {
            QCOMPARE(place.address, configured);
        } else if (!found.isEmpty()) {
            // The address leads back to the file, whatever its path holds.
            QCOMPARE(QUrl(place.address).toLocalFile(), root.filePath(found));
            QVERIFY(place.missingFile.isEmpty());
        } else {
            QVERIFY(place.address.isEmpty());
            QCOMPARE(place.missingFile, root.filePath(missing));
        }
    }

    void missingPdfIsReported_data()
    {
        AddLanguageColumn();
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("hu") << Language::Hungarian << "leiras.pdf"
                            << QString::fromUtf8("A program leírása nem található:\n");
        QTest::newRow("en") << Language::English << "description.pdf"
                            << "The program's description was not found:\n";
    }

    void missingPdfIsReported()
    {
        QFETCH(Language, language);
        QFETCH(QString, file);
        QFETCH(QString, message);
        if (configured)
            QSKIP("this build opens a web address");
        // The other language's PDF is there; it must not be opened instead.
        const Language other
            = language == Language::English ? Language::Hungarian : Language::English;
        QVERIFY(MakeFile(BesideProgram(other)));
        QVERIFY(!QFileInfo::exists(BesideProgram(language)));
        Context().language.SetNumbersOf(language);
        catcher.urls.clear();
        ModalScript script;
        QVERIFY(ClickNamed(Windows.Menu, "DescriptionButton"));
        PressF1(Windows.Menu);
        QFile::remove(BesideProgram(other));
        // Each press says where the PDF was looked for; nothing is handed to the desktop.
        const QString where = QDir::toNativeSeparators(QDir::cleanPath(
            QCoreApplication::applicationDirPath() + QStringLiteral("/")
            + QString::fromUtf8(MIRTOVA_DESCRIPTION_DIR_FROM_BIN) + QStringLiteral("/") + file));
        QCOMPARE(script.Messages(), QStringList({ message + where, message + where }));
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(Windows.Menu->isVisible());
    }

    void leirasAndF1HandTheAddress_data()
    {
        AddLanguageColumn();
        QTest::newRow("hu") << Language::Hungarian;
        QTest::newRow("en") << Language::English;
    }

    void leirasAndF1HandTheAddress()
    {
        QFETCH(Language, language);
        if (!configured) {
            RemoveBesideCopies();
            QVERIFY(MakeFile(BesideProgram(Language::Hungarian)));
            QVERIFY(MakeFile(BesideProgram(Language::English)));
        }
        Context().language.SetNumbersOf(language);
        const QUrl expected = Expected(language);
        QVERIFY(expected.isValid());
        catcher.urls.clear();
        ModalScript script;
        QVERIFY(ClickNamed(Windows.Menu, "DescriptionButton"));
        QVERIFY(ClickNamed(Windows.Menu, "DescriptionButton"));
        PressF1(Windows.Menu);
        // F1 in the sample window, shown modally over the menu, as everywhere else.
        QVERIFY(WithModal(
            Windows.Sample, [] { Windows.Menu->ShowSampleWindow(); },
            [] {
                PressF1(Windows.Sample);
                Windows.Sample->close();
            }));
        // In a law window and in its settings dialog, shown over it.
        Windows.Bernoulli->show();
        QVERIFY(QTest::qWaitForWindowExposed(Windows.Bernoulli));
        PressF1(Windows.Bernoulli);
        script.OnModal([](QWidget* dialog) {
            PressF1(dialog);
            // The windows were made in Hungarian: their default numbers are written so.
            if (Context().language.Current() == Language::English)
                for (auto* field : dialog->findChildren<QLineEdit*>())
                    field->setText(field->text().replace(',', '.'));
            FillAndPress(dialog, {});
        });
        Windows.Bernoulli->Setup();
        QCOMPARE(script.PendingActions(), 0);
        Windows.Bernoulli->LeaveForMenu();
        // Each press asks once, with the same address; the menu stays as it was.
        QCOMPARE(catcher.urls, QList<QUrl>(6, expected));
        QVERIFY(script.Messages().isEmpty());
        QVERIFY(Windows.Menu->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

#ifdef MIRTOVA_DESCRIPTION_PDF
    void pdfHoldsTheTitles_data()
    {
        pdfText[0] = PdfText(QString::fromUtf8(MIRTOVA_DESCRIPTION_PDF));
        pdfText[1] = PdfText(QString::fromUtf8(MIRTOVA_DESCRIPTION_PDF_EN));
        QVERIFY2(!pdfText[0].isEmpty() && !pdfText[1].isEmpty(),
            "pdftotext (poppler-utils) reads both PDFs");

        AddLanguageColumn();
        QTest::addColumn<QString>("text");
        // A text and the class that shows it (its translation context).
        struct Shown {
            const char* context;
            const char* text;
        };
        // The menu's nine titles and the sample window's, exactly as the program writes them.
        const Shown titles[] = { { "MainMenu", "Bernoulli-féle nagy számok törvénye" },
            { "MainMenu", "Nagy számok gyenge törvénye" }, { "MainMenu", "Gyakoriság eloszlása" },
            { "MainMenu", "Bolyongás (Galton-deszka)" }, { "MainMenu", "Moivre–Laplace-tétel" },
            { "MainMenu", "Atommagok bomlásának exponenciális törvénye" },
            { "MainMenu", "Integrálás Monte Carlo módszerrel" },
            { "MainMenu", "Buffon-féle tűprobléma" },
            { "MainMenu", "A matematikai statisztika alaptörvénye" },
            { "SampleWindow", "Mintagenerálás" } };
        // Every button a student meets is explained; "ő" and "ű" come through as letters.
        const Shown buttons[] = { { "MainMenu", "Demonstrálás" }, { "MainMenu", "Leírás" },
            { "LawWindow", "Beállítás" }, { "SettingsDialog", "Ábrázolás" },
            { "LargeNumbersWindow", "Következő int." }, { "LargeNumbersWindow", "Nagyítás" },
            { "LargeNumbersWindow", "k trajektória" }, { "BernoulliWindow", "Val. szint" },
            { "WeakLawWindow", "Várható érték" }, { "SeriesWindow", "k darab sorozat" },
            { "SeriesWindow", "Eloszlás" }, { "DecayWindow", "Elméleti görbe" },
            { "MonteCarloWindow", "k darab kísérlet" }, { "BuffonWindow", "Tű leejtése k-szor" },
            { "StatisticsWindow", "k új mintaelem" }, { "LawWindow", "Másik törvény" },
            { "LawWindow", "Kilépés" }, { "SampleWindow", "binomiális" },
            { "SampleWindow", "Poisson" }, { "SampleWindow", "diszkrét egyenletes" },
            { "SampleWindow", "hipergeometrikus" }, { "SampleWindow", "geometriai" },
            { "SampleWindow", "gamma" }, { "SampleWindow", "normális" },
            { "SampleWindow", "khi-négyzet" }, { "SampleWindow", "Student" },
            { "SampleWindow", "F(n,m)" } };
        for (const Shown& t : titles)
            QTest::addRow("hu: %s", t.text) << Language::Hungarian << QString::fromUtf8(t.text);
        for (const Shown& b : buttons)
            QTest::addRow("hu: %s", b.text) << Language::Hungarian << QString::fromUtf8(b.text);
        // The same in the English document: the program's own English captions, read from its
        // translation, so the document and the program cannot drift apart; and decimal points.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/mirtova_en.qm")));
        const auto addEnglish = [&](const char* context, const char* source) {
            QString text = english.translate(context, source);
            if (text.isEmpty()) // a name that stays as it is ("Poisson", "F(n,m)")
                text = QString::fromUtf8(source);
            QTest::addRow("en: %s", qPrintable(text)) << Language::English << text;
        };
        for (const Shown& t : titles)
            addEnglish(t.context, t.text);
        for (const Shown& b : buttons)
            addEnglish(b.context, b.text);
        for (const char* c : { "Kép másolása", "Kép mentése…", "Sebesség", "Szünet", "Folytatás",
                 "Egy lépés", "Mérőszámok", "Menet" })
            addEnglish("LawWindow", c);
        addEnglish("MainMenu", "Véletlen mag…");
        for (const char* e : { "share/mirtova/description.pdf", "p = 0.5",
                 "Binomial distribution (n = 5, p = 0.4)" })
            QTest::addRow("en: %s", e) << Language::English << QString::fromUtf8(e);
    }

    void pdfHoldsTheTitles()
    {
        QFETCH(Language, language);
        QFETCH(QString, text);
        const QString& pdf = pdfText[language == Language::English ? 1 : 0];
        QVERIFY2(pdf.contains(text), qPrintable(text));
    }

    // The English document follows the Hungarian one chapter for chapter, each with as many
    // sections, and its numbers carry a decimal point (a comma only where it quotes a wrong
    // entry, as in “0,5”).
    void documentsHaveTheSameChapters()
    {
        const QString hu = ReadAll(QString::fromUtf8(MIRTOVA_DOC_DIR "/leiras.html"));
        const QString en = ReadAll(QString::fromUtf8(MIRTOVA_DOC_DIR "/description.html"));
        QVERIFY(!hu.isEmpty() && !en.isEmpty());
        // Chapter numbers in order, and the sections under each.
        const auto outline = [](const QString& html) {
            QStringList chapters;
            const QRegularExpression heading(QStringLiteral("<h([23])[^>]*>(\\d+\\.)?"));
            for (const auto& m : heading.globalMatch(html)) {
                if (m.captured(1) == QLatin1String("2"))
                    chapters.append(m.captured(2));
                else if (!chapters.isEmpty())
                    chapters.last() += QLatin1Char('+');
            }
            return chapters;
        };
        QCOMPARE(outline(en), outline(hu));
        QCOMPARE(outline(en).size(), 19);
        QCOMPARE(
            en.count(QStringLiteral("class=\"page\"")), hu.count(QStringLiteral("class=\"page\"")));
        QCOMPARE(en.count(QStringLiteral("<table")), hu.count(QStringLiteral("<table")));
        for (const QString& html : { hu, en })
            QVERIFY(html.left(200).contains(
                QStringLiteral("SPDX-License-Identifier: GPL-3.0-or-later")));
        const QRegularExpression decimalComma(QStringLiteral("(?<!“)\\d,\\d"));
        const QRegularExpressionMatch comma = decimalComma.match(en);
        QVERIFY2(!comma.hasMatch(), qPrintable(en.mid(comma.capturedStart() - 40, 80)));
        QVERIFY(decimalComma.match(hu).hasMatch());
    }

    void installPutsEverythingInItsPlace()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString prefix = root.filePath(QStringLiteral("elotag"));
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QString::fromUtf8(MIRTOVA_CMAKE),
            { QStringLiteral("--install"), QString::fromUtf8(MIRTOVA_BUILD_DIR),
                QStringLiteral("--prefix"), prefix });
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());

        const QString bin = prefix + QStringLiteral("/" MIRTOVA_INSTALL_BINDIR);
        QVERIFY(QFileInfo(bin + QStringLiteral("/mirtova")).isExecutable());
        // The installed program finds each language's installed PDF.
        const std::pair<Language, const char*> pdfs[]
            = { { Language::Hungarian, MIRTOVA_DESCRIPTION_PDF },
                  { Language::English, MIRTOVA_DESCRIPTION_PDF_EN } };
        for (const auto& [language, built] : pdfs) {
            const DescriptionPlace place = FindDescription(language, QString(), bin);
            QVERIFY2(!place.address.isEmpty(), qPrintable(place.missingFile));
            const QFileInfo pdf(QUrl(place.address).toLocalFile());
            QCOMPARE(pdf.fileName(), QFileInfo(QString::fromUtf8(built)).fileName());
            QCOMPARE(pdf.size(), QFileInfo(QString::fromUtf8(built)).size());
        }

        // The menu entry passes the desktop's own check.
        const QString share = prefix + QStringLiteral("/" MIRTOVA_INSTALL_DATADIR);
        const QString entry = share + QStringLiteral("/applications/mirtova.desktop");
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(QStringLiteral("desktop-file-validate"), { entry });
        QVERIFY2(validate.waitForStarted(), "desktop-file-validate (desktop-file-utils) is needed");
        QVERIFY(validate.waitForFinished(30000));
        QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
        QFile entryFile(entry);
        QVERIFY(entryFile.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entryFile.readAll());
        for (const char* line : { "Name=Mirtova", "Icon=mirtova", "Exec=mirtova",
                 "Categories=Education;Science;Math;", "Comment=A valószínűségszámítás",
                 "Comment[en]=Demonstrate the laws of probability", "Keywords[en]=probability;" })
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);

        // The manual pages: English where man looks first, Hungarian for a Hungarian locale.
        const QString man = prefix + QStringLiteral("/" MIRTOVA_INSTALL_MANDIR);
        const std::pair<const char*, const char*> pages[]
            = { { "/man1/mirtova.1.gz", ".SH OPTIONS" },
                  { "/hu/man1/mirtova.1.gz", ".SH KAPCSOLÓK" } };
        for (const auto& [page, heading] : pages) {
            QProcess gunzip;
            gunzip.start(
                QStringLiteral("gzip"), { QStringLiteral("-dc"), man + QString::fromUtf8(page) });
            QVERIFY(gunzip.waitForFinished(30000));
            QVERIFY2(gunzip.exitCode() == 0, page);
            const QString source = QString::fromUtf8(gunzip.readAllStandardOutput());
            QVERIFY2(source.contains(QString::fromUtf8(heading)), page);
            QVERIFY2(source.contains(QStringLiteral("\\-\\-lang")), page);
        }

        // The icon theme: the scalable picture and each PNG size; the windows show the small
        // ones, pixel for pixel the same.
        const QString hicolor = share + QStringLiteral("/icons/hicolor");
        QVERIFY(QFileInfo(hicolor + QStringLiteral("/scalable/apps/mirtova.svg")).isFile());
        const QIcon windowIcon = Windows.Menu->windowIcon();
        QVERIFY(!windowIcon.isNull());
        // Each size once and smallest first: the window system is handed them as listed.
        const QList<int> windowSizes { 16, 22, 24, 32, 48, 64 };
        QList<QSize> sizes;
        for (int size : windowSizes)
            sizes << QSize(size, size);
        QCOMPARE(windowIcon.availableSizes(), sizes);
        for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
            const QString file = hicolor + QStringLiteral("/%1x%1/apps/mirtova.png").arg(size);
            const QImage png = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(!png.isNull(), qPrintable(file));
            QCOMPARE(png.size(), QSize(size, size));
            if (!windowSizes.contains(size))
                continue;
            const QImage shown = windowIcon.pixmap(QSize(size, size))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(shown == png, qPrintable(file));
        }
    }
#endif
};

QTEST_MAIN(TestDescription)
#include "tst_description.moc"
