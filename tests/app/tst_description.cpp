// SPDX-License-Identifier: GPL-3.0-or-later
// The description document, "Leírás" and F1: the PDF made at build time holds the titles a
// student looks for, accents intact; the program finds its PDF relative to itself (installed
// layout, build tree), says so when it is missing, and hands the address to the desktop from
// the menu's button and from F1 in its windows; the install puts program, PDF, menu entry and
// icons in the freedesktop places.
//
// Built twice: once against the program's own settings (no address set: the PDF is looked
// for beside the test program, where a test puts or removes a copy), once with settings.cpp
// compiled again for a web address, which must then be the one handed over.
#include "app/help.h"
#include "app/main_menu.h"
#include "app/settings.h"
#include "app/windows.h"
#include "support/gui_test.h"
#include "support/modal_script.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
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
} // namespace

class TestDescription : public QObject {
    Q_OBJECT
    UrlCatcher catcher;
    const QStringList schemes { QStringLiteral("file"), QStringLiteral("http"),
        QStringLiteral("https") };
    const bool configured = !QString::fromUtf8(MIRTOVA_DESCRIPTION_ADDRESS).isEmpty();
    // The copy of the PDF beside the test program, as the build tree has one beside mirtova.
    QString besideProgram;

#ifdef MIRTOVA_DESCRIPTION_PDF
    QString pdfText;
#endif

    QUrl Expected() const
    {
        return configured ? QUrl(QString::fromUtf8(MIRTOVA_DESCRIPTION_ADDRESS))
                          : QUrl::fromLocalFile(besideProgram);
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/leiras.pdf");
        if (!configured)
            QFile::remove(besideProgram);
        Windows.Menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(Windows.Menu));
    }

    void cleanupTestCase()
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        if (!configured)
            QFile::remove(besideProgram);
    }

    void findDescription_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("files"); // made under the root
        QTest::addColumn<QString>("programDir"); // under the root
        QTest::addColumn<QString>("found"); // under the root; empty: the configured address
        QTest::addColumn<QString>("missing"); // under the root, when nothing is found

        const QString installed = QStringLiteral("share/mirtova/leiras.pdf");
        QTest::newRow("installed prefix")
            << QString() << QStringList { installed } << "bin" << installed << QString();
        QTest::newRow("build tree: beside the program")
            << QString() << QStringList { "app/leiras.pdf" } << "app"
            << "app/leiras.pdf" << QString();
        QTest::newRow("installed wins over a stray copy")
            << QString() << QStringList { installed, "bin/leiras.pdf" } << "bin" << installed
            << QString();
        QTest::newRow("blank and accent in the prefix")
            << QString() << QStringList { "Mirtova próba/share/mirtova/leiras.pdf" }
            << "Mirtova próba/bin"
            << "Mirtova próba/share/mirtova/leiras.pdf" << QString();
        QTest::newRow("missing") << QString() << QStringList {} << "bin" << QString() << installed;
        QTest::newRow("PDF elsewhere does not count")
            << QString() << QStringList { "share/leiras.pdf", "bin/doc/leiras.pdf" } << "bin"
            << QString() << installed;
        QTest::newRow("configured address wins")
            << "https://example.org/leiras.pdf" << QStringList { installed } << "bin" << QString()
            << QString();
    }

    void findDescription()
    {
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

        const DescriptionPlace place = FindDescription(configured, root.filePath(programDir));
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

    void missingPdfIsReported()
    {
        if (configured)
            QSKIP("this build opens a web address");
        QVERIFY(!QFileInfo::exists(besideProgram));
        catcher.urls.clear();
        ModalScript script;
        QVERIFY(ClickNamed(Windows.Menu, "DescriptionButton"));
        PressF1(Windows.Menu);
        // Each press says where the PDF was looked for; nothing is handed to the desktop.
        const QString where
            = QDir::toNativeSeparators(QDir::cleanPath(QCoreApplication::applicationDirPath()
                + QStringLiteral("/") + QString::fromUtf8(MIRTOVA_DESCRIPTION_FROM_BIN)));
        const QString message = QStringLiteral("A program leírása nem található:\n") + where;
        QCOMPARE(script.Messages(), QStringList({ message, message }));
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(Windows.Menu->isVisible());
    }

    void leirasAndF1HandTheAddress()
    {
        if (!configured)
            QVERIFY(MakeFile(besideProgram));
        const QUrl expected = Expected();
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
            FillAndPress(dialog, {});
        });
        Windows.Bernoulli->Setup();
        QCOMPARE(script.PendingActions(), 0);
        Windows.Bernoulli->BackToMenu();
        // Each press asks once, with the same address; the menu stays as it was.
        QCOMPARE(catcher.urls, QList<QUrl>(6, expected));
        QVERIFY(script.Messages().isEmpty());
        QVERIFY(Windows.Menu->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

#ifdef MIRTOVA_DESCRIPTION_PDF
    void pdfHoldsTheTitles_data()
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
            { QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                QString::fromUtf8(MIRTOVA_DESCRIPTION_PDF), QStringLiteral("-") });
        QVERIFY2(pdftotext.waitForStarted(), "pdftotext (poppler-utils) is needed");
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(pdftotext.exitCode(), 0);
        // Line breaks of the layout are not part of the text.
        pdfText = QString::fromUtf8(pdftotext.readAllStandardOutput())
                      .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));

        QTest::addColumn<QString>("text");
        // The menu's nine titles and the sample window's, exactly as the program writes them.
        const char* titles[] = { "Bernoulli-féle nagy számok törvénye",
            "Nagy számok gyenge törvénye", "Gyakoriság eloszlása", "Bolyongás (Galton-deszka)",
            "Moivre–Laplace-tétel", "Atommagok bomlásának exponenciális törvénye",
            "Integrálás Monte Carlo módszerrel", "Buffon-féle tűprobléma",
            "A matematikai statisztika alaptörvénye", "Mintagenerálás" };
        for (const char* t : titles)
            QTest::newRow(t) << QString::fromUtf8(t);
        // Every button a student meets is explained; "ő" and "ű" come through as letters.
        const char* buttons[] = { "Demonstrálás", "Leírás", "Beállítás", "Ábrázolás",
            "Következő int.", "Nagyítás", "k trajektória", "Val. szint", "Várható érték",
            "k darab sorozat", "Eloszlás", "Elméleti görbe", "k darab kísérlet",
            "Tű leejtése k-szor", "k új mintaelem", "Másik törvény", "Kilépés", "binomiális",
            "Poisson", "diszkrét egyenletes", "hipergeometrikus", "geometriai", "gamma", "normális",
            "khi-négyzet", "Student", "F(n,m)" };
        for (const char* b : buttons)
            QTest::newRow(b) << QString::fromUtf8(b);
    }

    void pdfHoldsTheTitles()
    {
        QFETCH(QString, text);
        QVERIFY2(pdfText.contains(text), qPrintable(text));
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

        // The installed program finds the installed PDF.
        const QString bin = prefix + QStringLiteral("/" MIRTOVA_INSTALL_BINDIR);
        QVERIFY(QFileInfo(bin + QStringLiteral("/mirtova")).isExecutable());
        const DescriptionPlace place = FindDescription(QString(), bin);
        QVERIFY2(!place.address.isEmpty(), qPrintable(place.missingFile));
        const QFileInfo pdf(QUrl(place.address).toLocalFile());
        QCOMPARE(pdf.size(), QFileInfo(QString::fromUtf8(MIRTOVA_DESCRIPTION_PDF)).size());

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
                 "Categories=Education;Science;Math;", "Comment=A valószínűségszámítás" })
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);

        // The icon theme: the scalable picture and each PNG size, which the windows show too.
        const QString hicolor = share + QStringLiteral("/icons/hicolor");
        QVERIFY(QFileInfo(hicolor + QStringLiteral("/scalable/apps/mirtova.svg")).isFile());
        const QIcon windowIcon = Windows.Menu->windowIcon();
        QVERIFY(!windowIcon.isNull());
        for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
            const QString file = hicolor + QStringLiteral("/%1x%1/apps/mirtova.png").arg(size);
            const QImage png = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(!png.isNull(), qPrintable(file));
            QCOMPARE(png.size(), QSize(size, size));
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
