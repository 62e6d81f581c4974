// SPDX-License-Identifier: GPL-3.0-or-later
// Every window laid out on the screens people have: run with a 1024 x 768 projector, the common
// 1366 x 768 laptop screen, and with a
// 1920 x 1080 laptop screen. The law's title stays whole and clear of the information panels,
// the controls of the bottom row are on the screen and apart, and every dialog fits: on the
// screen, and every caption, choice and field text whole inside its own control, the controls
// apart and inside their dialog.
#include "app/language_choice.h"
#include "app/seed_dialog.h"
#include "frame/platform.h"
#include "support/gui_test.h"
#include "support/modal_script.h"
#include "support/test_windows.h"
#include "support/text_place.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <memory>

namespace {
// Where the centred text of a label stands.
QRect TextSpan(QLabel* label)
{
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const QRect r = label->geometry();
    return QRect(r.left() + (r.width() - width) / 2, r.top(), width, r.height());
}

// The text of a left-aligned panel.
QRect LeftTextSpan(QLabel* label)
{
    const QRect r = label->geometry();
    return QRect(
        r.left(), r.top(), label->fontMetrics().horizontalAdvance(label->text()), r.height());
}
// Everything wrong with how a dialog's controls show their texts: a caption, choice or field text
// cut by its own control, two controls over each other, a control outside the dialog. A dialog
// laid out well gives none.
QStringList FitFaults(QWidget* dialog)
{
    QStringList faults;
    QList<std::pair<QString, QRect>> controls; // name, where it is seen in the dialog
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog)
            || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)
                || qobject_cast<QLineEdit*>(w)))
            continue;
        const QString name = dialog->objectName() + "/"
            + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName());
        const TextPlace place = TextPlaceOf(w);
        if (place.room.isValid()
            && (place.text.width() > place.room.width()
                || place.text.height() > place.room.height()))
            faults << QStringLiteral("%1: text %2x%3 in %4x%5")
                          .arg(name)
                          .arg(place.text.width())
                          .arg(place.text.height())
                          .arg(place.room.width())
                          .arg(place.room.height());
        const QRect at = place.shown.translated(w->mapTo(dialog, QPoint(0, 0)));
        if (!dialog->rect().contains(at))
            faults << name + ": outside the dialog";
        for (const auto& [otherName, other] : std::as_const(controls))
            if (at.intersects(other))
                faults << name + ": over " + otherName;
        controls.append({ name, at });
    }
    return faults;
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
    ModalScript* script = nullptr;
    QRect screen;

    // The screen-checks of one law window as it is now.
    void CheckLawWindow(LawWindow* w)
    {
        QCOMPARE(w->geometry(), screen);
        QLabel* title = w->TitlePanel();
        const QRect text = TextSpan(title);
        // The title whole: its text inside its panel, the panel inside the window.
        QVERIFY2(title->geometry().left() >= 0 && title->geometry().right() < w->width(),
            qPrintable(w->objectName()));
        QVERIFY2(
            text.left() >= title->geometry().left() && text.right() <= title->geometry().right(),
            qPrintable(w->objectName()));
        // The information panels near the top and the title are opaque: neither may cover
        // the other's text, whichever lies on top, and a panel's text fits its width.
        for (QLabel* panel : w->findChildren<QLabel*>()) {
            if (panel == title || !panel->isVisible() || panel->y() > 64)
                continue;
            QVERIFY2(!panel->geometry().intersects(text),
                qPrintable(w->objectName() + ": title under " + panel->objectName()));
            if (panel->text().trimmed().isEmpty())
                continue;
            const QRect own = LeftTextSpan(panel);
            QVERIFY2(!title->geometry().intersects(own),
                qPrintable(w->objectName() + ": title over " + panel->objectName()));
            QVERIFY2(own.width() <= panel->width(), qPrintable(panel->objectName()));
        }
        // The controls a person uses in the bottom row are on the screen and do not overlap.
        QList<QWidget*> row;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if ((qobject_cast<QPushButton*>(c) || qobject_cast<QLineEdit*>(c)) && c->isVisible())
                row << c;
        }
        QVERIFY(!row.isEmpty());
        for (QWidget* c : row) {
            QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
            // A button's caption whole, with the frame's few pixels on each side.
            if (auto* b = qobject_cast<QPushButton*>(c))
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width(),
                    qPrintable(b->text() + " does not fit its button"));
            QCOMPARE(c->y(), w->height() - 30);
            for (QWidget* d : row)
                QVERIFY2(c == d || !c->geometry().intersects(d->geometry()),
                    qPrintable(c->objectName() + " over " + d->objectName()));
        }
    }

private slots:
    void initTestCase()
    {
        EnsureProgramWindows();
        script = new ModalScript;
        screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(screen.width() == 1024 || screen.width() == 1366 || screen.width() == 1920);
    }
    void cleanupTestCase() { delete script; }

    void lawWindow_data()
    {
        QTest::addColumn<LawWindow*>("window");
        QTest::addColumn<bool>("setup");
        const std::pair<LawWindow*, bool> all[] = { { Windows.Bernoulli, true },
            { Windows.WeakLaw, true }, { Windows.Frequency, true }, { Windows.Galton, true },
            { Windows.MoivreLaplace, true }, { Windows.Decay, true }, { Windows.MonteCarlo, true },
            { Windows.Buffon, false }, { Windows.Statistics, true } };
        for (const auto& [w, setup] : all)
            QTest::newRow(qPrintable(w->objectName())) << w << setup;
    }

    // At the opening and again with the first picture, whose panels carry their texts.
    void lawWindow()
    {
        QFETCH(LawWindow*, window);
        QFETCH(bool, setup);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        CheckLawWindow(window);
        if (setup) {
            QRect dialog;
            QStringList faults;
            script->OnModal([&](QWidget* d) {
                dialog = d->frameGeometry();
                faults = FitFaults(d);
                FillAndPress(d, {});
            });
            window->Setup();
            QCOMPARE(script->PendingActions(), 0);
            QVERIFY2(screen.contains(dialog), "the settings dialog does not fit");
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
            CheckLawWindow(window);
        }
        QVERIFY(script->Messages().isEmpty());
        window->LeaveForMenu();
        QVERIFY(!window->isVisible());
    }

    void smallWindowsFit_data()
    {
        QTest::addColumn<QWidget*>("window");
        for (QWidget* w : std::initializer_list<QWidget*> { Windows.Menu, Windows.Sample })
            QTest::newRow(qPrintable(w->objectName())) << w;
    }

    void smallWindowsFit()
    {
        QFETCH(QWidget*, window);
        window->show();
        platform::CentreOnScreen(window, Windows.Menu);
        QVERIFY(screen.contains(window->frameGeometry()));
        const QStringList faults = FitFaults(window);
        window->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The main menu's own dialogs, laid out by Qt, and a dialog placed badly by hand, which
    // shows that the check sees a cut caption, a cut field text and controls over each other.
    void menuDialogsFit_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("faults");
        QTest::newRow("seed") << "seed" << 0;
        QTest::newRow("seed, the largest") << "largest seed" << 0;
        QTest::newRow("language") << "language" << 0;
        QTest::newRow("placed by hand") << "by hand" << 3;
    }
    void menuDialogsFit()
    {
        QFETCH(QString, dialog);
        QFETCH(int, faults);
        std::unique_ptr<QDialog> d;
        if (dialog == "seed")
            d = std::make_unique<SeedDialog>(12345, Windows.Menu);
        else if (dialog == "largest seed")
            d = std::make_unique<SeedDialog>(4294967295u, Windows.Menu);
        else if (dialog == "language")
            d = std::make_unique<LanguageDialog>(Context().language, Windows.Menu);
        else {
            d = std::make_unique<QDialog>();
            d->setObjectName(QStringLiteral("ByHand"));
            d->setFixedSize(200, 60);
            auto* cut = new QPushButton(QStringLiteral("Mégse"), d.get());
            cut->setGeometry(150, 30, 30, 25); // the caption wider than the button
            auto* field = new QLineEdit(QStringLiteral("4294967295"), d.get());
            field->setGeometry(10, 30, 40, 25); // the seed wider than the field
            auto* label = new QLabel(QStringLiteral("Új mag:"), d.get());
            label->setGeometry(40, 34, 60, 16); // over the field
        }
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QVERIFY(screen.contains(d->frameGeometry()));
        const QStringList found = FitFaults(d.get());
        QVERIFY2(found.size() == faults, qPrintable(found.join(QStringLiteral("; "))));
    }

    // The message boxes the program shows for a wrong seed, for wrong settings, for a wrong
    // sample field, each with its text and its OK whole.
    void messageBoxesFit()
    {
        delete script; // the boxes are looked at here before they are closed
        script = nullptr;
        QStringList texts, faults;
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            if (!screen.contains(box->frameGeometry()))
                faults << box->text() + ": not on the screen";
            faults << FitFaults(box);
            box->button(QMessageBox::Ok)->click();
        });
        look.start();
        SeedDialog seed(12345, Windows.Menu);
        TypeInto(seed.SeedField, QStringLiteral("x"));
        seed.AcceptIfValid();
        const std::initializer_list<SettingsDialog*> dialogs
            = { Windows.BernoulliDialog, Windows.SeriesDialog, Windows.DecayDialog,
                  Windows.MonteCarloDialog, Windows.WeakLawDialog, Windows.StatisticsDialog };
        for (SettingsDialog* d : dialogs) {
            QStringList kept;
            const QList<QLineEdit*> fields = d->findChildren<QLineEdit*>();
            for (QLineEdit* field : fields) {
                kept << field->text();
                field->setText(QStringLiteral("x"));
            }
            d->AcceptIfValid();
            for (int i = 0; i < fields.size(); ++i)
                fields[i]->setText(kept[i]);
        }
        // The sample window's buttons, every field wrong.
        SampleWindow& sample = *Windows.Sample;
        QStringList kept;
        const QList<QLineEdit*> sampleFields = sample.findChildren<QLineEdit*>();
        for (QLineEdit* field : sampleFields) {
            kept << field->text();
            field->setText(QStringLiteral("x"));
        }
        const int beforeSample = texts.size();
        for (QPushButton* b : { sample.BinomialButton, sample.PoissonButton,
                 sample.DiscreteUniformButton, sample.HypergeometricButton, sample.GeometricButton,
                 sample.UniformButton, sample.GammaButton, sample.NormalButton,
                 sample.ChiSquareButton, sample.StudentButton, sample.FButton })
            b->click();
        for (int i = 0; i < sampleFields.size(); ++i)
            sampleFields[i]->setText(kept[i]);
        QVERIFY(texts.size() > beforeSample);
        look.stop();
        script = new ModalScript;
        // One box for the seed, at least one for each settings dialog.
        QVERIFY2(texts.size() >= 1 + int(dialogs.size()), qPrintable(texts.join('\n')));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
