// SPDX-License-Identifier: GPL-3.0-or-later
// The modal script that the window tests rely on: an action that presses the dialog's button
// from the dialog's own loop must get its press, however late the event loop comes back.
#include "support/modal_script.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

class TestModalScript : public QObject {
    Q_OBJECT
private slots:
    // A busy machine: the action returns after the script's poll interval has passed, so the
    // poll and the queued press are due together. Which the event loop takes first varies, so
    // the scene is played several times.
    void queuedPressWinsOverLatePoll_data()
    {
        QTest::addColumn<bool>("refuseFirst");
        QTest::newRow("accepted at once") << false;
        QTest::newRow("refused, then filled again") << true;
    }
    void queuedPressWinsOverLatePoll()
    {
        QFETCH(bool, refuseFirst);
        for (int round = 0; round < 20; ++round) {
            PlayScene(refuseFirst);
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    static void PlayScene(bool refuseFirst)
    {
        ModalScript script;
        QDialog dialog;
        auto* press = new QPushButton(QStringLiteral("OK"), &dialog);
        bool valid = !refuseFirst;
        QObject::connect(press, &QPushButton::clicked, &dialog, [&] {
            if (valid)
                dialog.accept();
            else
                QMessageBox::warning(&dialog, QString(), QStringLiteral("refused"));
        });
        int presses = 0;
        script.OnModal([&](QWidget* d) {
            QTimer::singleShot(0, d, [&, press] {
                ++presses;
                press->click();
            });
            QThread::msleep(30);
        });
        if (refuseFirst)
            script.OnModal([&](QWidget*) {
                valid = true;
                ++presses;
                press->click();
            });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &dialog, &QDialog::reject);
        guard.start(5000);
        const int result = dialog.exec();
        QCOMPARE(script.Unexpected(), QStringList());
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(presses, refuseFirst ? 2 : 1);
        QCOMPARE(script.Messages(), refuseFirst ? QStringList { "refused" } : QStringList());
        QCOMPARE(script.PendingActions(), 0);
    }
};

QTEST_MAIN(TestModalScript)
#include "tst_modal_script.moc"
