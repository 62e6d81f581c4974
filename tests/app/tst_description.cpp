// The description document and the "Leírás" button: the PDF made at build time holds the
// titles a student looks for, accents intact, the install puts it where the default address
// points, and the button hands the address chosen at build time to the desktop.
//
// Built twice: once against the program's own settings, once with settings.cpp compiled
// again for another address, which must then be the one handed over.
#include "app/main_menu.h"
#include "app/windows.h"
#include "support/gui_test.h"

#include <QDesktopServices>
#include <QFileInfo>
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

class TestDescription : public QObject {
    Q_OBJECT
    UrlCatcher catcher;
    const QStringList schemes { QStringLiteral("file"), QStringLiteral("http"),
        QStringLiteral("https") };

#ifdef MIRTOVA_DESCRIPTION_PDF
    QString pdfText;
#endif

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase()
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void leirasHandsTheBuiltAddress()
    {
        const QUrl expected(QString::fromUtf8(MIRTOVA_EXPECTED_ADDRESS));
        QVERIFY(expected.isValid());
        catcher.urls.clear();
        QVERIFY(ClickNamed(Form1, "Button2"));
        QVERIFY(ClickNamed(Form1, "Button2"));
        // Each press asks once, with the same address; the menu stays as it was.
        QCOMPARE(catcher.urls, QList<QUrl>({ expected, expected }));
        QVERIFY(Form1->isVisible());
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

    void installPutsThePdfWhereTheDefaultAddressPoints()
    {
        const QUrl address(QString::fromUtf8(MIRTOVA_EXPECTED_ADDRESS));
        if (!address.isLocalFile())
            QSKIP("this build opens a web address");
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), root.path());
        install.setProcessEnvironment(env);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QString::fromUtf8(MIRTOVA_CMAKE),
            { QStringLiteral("--install"), QString::fromUtf8(MIRTOVA_BUILD_DIR) });
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());

        const QFileInfo installed(root.path() + address.toLocalFile());
        QVERIFY2(installed.isFile(), qPrintable(installed.filePath()));
        QCOMPARE(installed.size(), QFileInfo(QString::fromUtf8(MIRTOVA_DESCRIPTION_PDF)).size());
    }
#endif
};

QTEST_MAIN(TestDescription)
#include "tst_description.moc"
