// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the picture: Ctrl+C, Ctrl+S and the right-click menu of the law windows put exactly
// the drawn picture (title above it, bottom row left out) on the clipboard or into a PNG file,
// a failed save says so and leaves nothing behind, and the commands never change a run.
#include "common/random.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/picture.h"
#include "support/test_state.h"
#include "support/test_windows.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>

namespace {
using namespace picture;

void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, mods);
}

QImage ClipboardPng()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QStringLiteral("image/png")))
        return {};
    return QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
}

bool SameImage(const QImage& a, const QImage& b)
{
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

LawWindow* LawWindowNamed(const QString& name)
{
    for (LawWindow* w : LawWindows())
        if (w->objectName() == name)
            return w;
    return nullptr;
}
} // namespace

class TestPictureCommands : public QObject {
    Q_OBJECT
    ModalScript* script = nullptr;
    QTemporaryDir home; // the file dialog starts in a known, quiet folder

    // The Bernoulli window open with its default picture drawn from the seed.
    void OpenBernoulli(uint32_t seed = 77)
    {
        Windows.Bernoulli->show();
        Windows.Bernoulli->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Windows.Bernoulli));
        script->OnModal([](QWidget* d) { FillAndPress(d, {}); });
        Random().SetSeed(seed);
        QVERIFY(Click(Windows.Bernoulli->SetupButton));
        QCOMPARE(script->PendingActions(), 0);
        QVERIFY(QTest::qWaitForWindowActive(Windows.Bernoulli));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        EnsureProgramWindows();
        script = new ModalScript;
    }
    void init() { script->ClearMessages(); }
    void cleanup()
    {
        QVERIFY(script->Unexpected().isEmpty());
        if (Windows.Bernoulli->isVisible())
            Windows.Bernoulli->BackButton->click();
    }
    void cleanupTestCase() { delete script; }

    // The picture: the window's size above the bottom row, the drawn image and the title.
    void pictureIsWhatIsDrawn()
    {
        OpenBernoulli();
        const QImage picture = Windows.Bernoulli->Pictures().Picture();
        const int w = Windows.Bernoulli->width(), h = Windows.Bernoulli->height();
        QCOMPARE(picture.size(), QSize(w, h - 30));
        // Below the title the picture is the surface's image, pixel for pixel.
        const QImage drawn = Of(Windows.Bernoulli->Surface());
        const int top = Windows.Bernoulli->TitlePanel()->geometry().bottom() + 1;
        QVERIFY(
            SameImage(picture.copy(0, top, w, h - 30 - top), drawn.copy(0, top, w, h - 30 - top)));
        QVERIFY(CountColour(picture, Red) > 100);
        // The title stands in it: dark text pixels inside the title panel.
        const QImage title = picture.copy(Windows.Bernoulli->TitlePanel()->geometry());
        QVERIFY(CountColour(title, Black) > 50);
    }

    void copyPutsPngOnTheClipboard()
    {
        OpenBernoulli();
        Windows.Bernoulli->SetupButton->setFocus();
        QGuiApplication::clipboard()->clear();
        PressKey(Windows.Bernoulli, Qt::Key_C);
        const QImage png = ClipboardPng();
        QVERIFY(!png.isNull());
        QVERIFY(SameImage(png, Windows.Bernoulli->Pictures().Picture()));
        // The platform's own image type comes with it.
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());

        // In the k field with nothing selected Ctrl+C still copies the picture; with the text
        // selected it copies the text, as in any field.
        QGuiApplication::clipboard()->clear();
        Windows.Bernoulli->KField->setFocus();
        Windows.Bernoulli->KField->deselect();
        PressKey(Windows.Bernoulli, Qt::Key_C);
        QVERIFY(!ClipboardPng().isNull());
        Windows.Bernoulli->KField->selectAll();
        PressKey(Windows.Bernoulli, Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), Windows.Bernoulli->KField->text());
    }

    // Ctrl+Shift+C: the picture as Ctrl+C copies it, with the description as text, and the
    // readout's lines after it while the readout is shown.
    void copyDescriptionPutsTextBesideThePicture()
    {
        OpenBernoulli();
        Windows.Bernoulli->SetupButton->setFocus();
        const QString description = Windows.Bernoulli->Description().Text();
        QVERIFY(!description.isEmpty());
        for (const bool readout : { false, true }) {
            Context().readoutChoice.setChecked(readout);
            QGuiApplication::clipboard()->clear();
            PressKey(Windows.Bernoulli, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(SameImage(ClipboardPng(), Windows.Bernoulli->Pictures().Picture()));
            QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
            const QString text = QGuiApplication::clipboard()->text();
            const QString lines = Windows.Bernoulli->Readouts().Panel()->text();
            QCOMPARE(text, readout ? description + '\n' + lines : description);
            QCOMPARE(lines.isEmpty(), !readout);
        }
        Context().readoutChoice.setChecked(false);
    }

    // The picture's accessible objects (its description, the run's news) paint nothing: the
    // window looks the same without them.
    void describedPictureChangesNoPixel_data()
    {
        QTest::addColumn<bool>("news");
        QTest::newRow("description") << false;
        QTest::newRow("run's news") << true;
    }
    void describedPictureChangesNoPixel()
    {
        QFETCH(bool, news);
        OpenBernoulli();
        QWidget* object = news ? static_cast<QWidget*>(Windows.Bernoulli->Announcement())
                               : Windows.Bernoulli->Description().Object();
        if (news)
            Windows.Bernoulli->Announcement()->Say(QStringLiteral("A futás véget ért."));
        QVERIFY(object->isVisible());
        QVERIFY(object->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QImage with = Windows.Bernoulli->grab().toImage();
        const QImage copied = Windows.Bernoulli->Pictures().Picture();
        object->hide();
        const QImage without = Windows.Bernoulli->grab().toImage();
        const bool same = SameImage(with, without)
            && SameImage(copied, Windows.Bernoulli->Pictures().Picture());
        object->show();
        QVERIFY(same);
    }

    void pictureFileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("accents and dash") << "Moivre–Laplace-tétel"
                                          << "Moivre–Laplace-tétel 2025-03-07 09-05-01.png";
        QTest::newRow("parentheses kept") << "Bolyongás (Galton-deszka)"
                                          << "Bolyongás (Galton-deszka) 2025-03-07 09-05-01.png";
        QTest::newRow("refused characters") << "a/b:c*d?e\"f<g>h|i\\j"
                                            << "a-b-c-d-e-f-g-h-i-j 2025-03-07 09-05-01.png";
    }

    void pictureFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(
            PictureCommands::FileName(title, QDateTime(QDate(2025, 3, 7), QTime(9, 5, 1))), name);
    }

    void saveWritesThePng()
    {
        OpenBernoulli();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("kép.png"));
        QString proposed;
        script->OnModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            TypeAndAccept(dialog, path);
        });
        const QImage expected = Windows.Bernoulli->Pictures().Picture();
        PressKey(Windows.Bernoulli, Qt::Key_S);
        QCOMPARE(script->PendingActions(), 0);
        QVERIFY2(proposed.startsWith(QStringLiteral("Bernoulli-féle nagy számok törvénye 20"))
                && proposed.endsWith(QStringLiteral(".png")),
            qPrintable(proposed));
        QVERIFY(script->Messages().isEmpty());
        QVERIFY(SameImage(QImage(path, "PNG"), expected));
        // Only the file itself: no temporary file left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "kép.png" });
    }

    // The saved PNG says how to draw it again: the program, the title, the seed and the words
    // drawn before the picture's last setup (the opening, for the needles). A run from that seed,
    // with that many words drawn first and the same clicks, gives the same picture.
    void savedPictureNamesItsOrigin_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("drawnBefore"); // words drawn before the window opens
        QTest::addColumn<bool>("setup"); // "Beállítás" with the dialog's defaults
        QTest::addColumn<QString>("repeatButton"); // then pressed once with k = 2 (or none)
        QTest::addColumn<QString>("title");
        const struct {
            const char* name;
            const char* window;
            uint seed;
            int drawnBefore;
            bool setup;
            const char* repeatButton;
            const char* title;
        } rows[] = {
            { "setup at the stream's start", "BernoulliWindow", 77, 0, true, "",
                "Bernoulli-féle nagy számok törvénye" },
            { "setup well into the stream, then a repeat", "BernoulliWindow", 77, 1000, true,
                "RepeatButton", "Bernoulli-féle nagy számok törvénye" },
            { "title beyond Latin-1, largest seed", "MoivreLaplaceWindow", 4294967295u, 625, true,
                "RepeatButton", "Moivre–Laplace-tétel" },
            { "needles from the opening", "BuffonWindow", 5, 3, false, "DropButton",
                "Buffon-féle tűprobléma" },
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.window) << r.seed << r.drawnBefore
                                  << r.setup << QString::fromLatin1(r.repeatButton)
                                  << QString::fromUtf8(r.title);
    }
    void savedPictureNamesItsOrigin()
    {
        QFETCH(QString, window);
        QFETCH(uint, seed);
        QFETCH(int, drawnBefore);
        QFETCH(bool, setup);
        QFETCH(QString, repeatButton);
        QFETCH(QString, title);
        LawWindow* law = LawWindowNamed(window);
        QVERIFY(law);
        const auto draw = [&] {
            law->show();
            law->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(law));
            if (setup) {
                script->OnModal([](QWidget* d) { FillAndPress(d, {}); });
                QVERIFY(ClickNamed(law, "SetupButton"));
                QCOMPARE(script->PendingActions(), 0);
            }
            if (!repeatButton.isEmpty()) {
                TypeInto(law->KField(), QStringLiteral("2"));
                QVERIFY(ClickNamed(law, qPrintable(repeatButton)));
            }
        };

        // The window's pen carries over from one drawing to the next, as on any canvas: the
        // same clicks once before, so the saved drawing and the one made again below follow
        // the same drawing.
        draw();
        law->LeaveForMenu();

        Random().SetSeed(seed);
        for (int i = 0; i < drawnBefore; ++i)
            Random().Word();
        draw();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("kép.png"));
        script->OnModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            TypeAndAccept(dialog, path);
        });
        Random().SetSeed(1); // the seed now is not the picture's
        PressKey(law, Qt::Key_S);
        QCOMPARE(script->PendingActions(), 0);
        QVERIFY(script->Messages().isEmpty());
        // The copied picture stays as it was: no text with it.
        QGuiApplication::clipboard()->clear();
        law->Pictures().Copy();
        QVERIFY(!ClipboardPng().isNull());
        QVERIFY(ClipboardPng().textKeys().isEmpty());
        law->LeaveForMenu();

        QImageReader reader(path, "PNG");
        QCOMPARE(
            reader.text(QStringLiteral("Software")), QStringLiteral("Mirtova " MIRTOVA_VERSION));
        QCOMPARE(reader.text(QStringLiteral("Title")), title);
        QCOMPARE(reader.text(QStringLiteral("Seed")), QString::number(seed));
        QCOMPARE(reader.text(QStringLiteral("RandomWordsDrawn")), QString::number(drawnBefore));
        const QImage saved = reader.read();
        QVERIFY(!saved.isNull());

        // Drawn again from what the file says.
        bool ok = false;
        Random().SetSeed(reader.text(QStringLiteral("Seed")).toUInt(&ok));
        QVERIFY(ok);
        const qulonglong skip = reader.text(QStringLiteral("RandomWordsDrawn")).toULongLong(&ok);
        QVERIFY(ok);
        for (qulonglong i = 0; i < skip; ++i)
            Random().Word();
        draw();
        QVERIFY(SameImage(law->Pictures().Picture(), saved));
        law->LeaveForMenu();
        // A drawing from elsewhere in the stream is another picture: the comparison above
        // tells the place in the stream apart.
        Random().SetSeed(seed + 1);
        draw();
        QVERIFY(!SameImage(law->Pictures().Picture(), saved));
        law->LeaveForMenu();
    }

    void failedSaveSaysSo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no such folder") << "nincs-ilyen-mappa/kep.png";
        // A read-only file system refuses even the administrator.
        QTest::newRow("read-only file system") << "/proc/mirtova-kep.png";
        QTest::newRow("folder is a file") << "fajl.txt/kep.png";
    }

    void failedSaveSaysSo()
    {
        QFETCH(QString, path);
        OpenBernoulli();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            QFile f(dir.filePath(QStringLiteral("fajl.txt")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString target = QDir::isAbsolutePath(path) ? path : dir.filePath(path);
        const QImage before = Of(Windows.Bernoulli->Surface());
        // The file dialog itself would refuse a missing folder: the path is given as typed.
        script->OnModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            TypeAndAccept(dialog, target);
        });
        PressKey(Windows.Bernoulli, Qt::Key_S);
        QCOMPARE(script->Messages().size(), 1);
        QVERIFY2(script->Messages()[0].startsWith(QStringLiteral("A kép mentése nem sikerült:\n")
                     + QDir::toNativeSeparators(target) + "\n"),
            qPrintable(script->Messages()[0]));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList { "fajl.txt" });
        QVERIFY(SameImage(Of(Windows.Bernoulli->Surface()), before));
        QVERIFY(Windows.Bernoulli->isVisible());
    }

    void rightClickMenu()
    {
        OpenBernoulli();
        QGuiApplication::clipboard()->clear();
        const PopupSeen seen
            = RightClickMenu(Windows.Bernoulli, QPoint(400, 300), QStringLiteral("Kép másolása"));
        // The pace commands and the readout follow the picture's own, after separators.
        QCOMPARE(seen.entries,
            QStringList({ "Kép másolása", "Kép mentése…", "Leírás másolása", "Futás rögzítése…", "",
                "Sebesség", "Szünet", "Egy lépés", "", "Mérőszámok" }));
        QVERIFY(SameImage(ClipboardPng(), Windows.Bernoulli->Pictures().Picture()));

        // Not on the bottom row: that is not the picture.
        const QPoint onRow(Windows.Bernoulli->width() - 5, Windows.Bernoulli->height() - 10);
        QVERIFY(!RightClickMenu(Windows.Bernoulli, onRow).shown);
    }

    // Copying between the steps of a long run: the run ends with the picture, counts and
    // buttons it has without any copying.
    void commandsDuringARunChangeNothing()
    {
        const auto runOnce = [&](bool copy, int& copies) {
            OpenBernoulli(99);
            TypeInto(Windows.Bernoulli->KField, QStringLiteral("40"));
            QTimer presser;
            copies = 0;
            QObject::connect(&presser, &QTimer::timeout, [&] {
                if (Windows.Bernoulli->Running()) {
                    PressKey(Windows.Bernoulli, Qt::Key_C);
                    ++copies;
                }
            });
            if (copy)
                presser.start(1);
            Random().SetSeed(1234);
            QVERIFY(Click(Windows.Bernoulli->RepeatButton));
            presser.stop();
        };
        int copies = 0;
        runOnce(false, copies);
        const QImage quiet = Of(Windows.Bernoulli->Surface());
        const QString quietCount = Windows.Bernoulli->CountPanel->text();
        Windows.Bernoulli->BackButton->click();
        runOnce(true, copies);
        QVERIFY2(copies > 0, "no copy happened during the run");
        QVERIFY(!ClipboardPng().isNull());
        QVERIFY(SameImage(Of(Windows.Bernoulli->Surface()), quiet));
        QCOMPARE(Windows.Bernoulli->CountPanel->text(), quietCount);
        QVERIFY(Windows.Bernoulli->RepeatButton->isEnabled());
    }
};

QTEST_MAIN(TestPictureCommands)
#include "tst_picture_commands.moc"
