// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_test.h"

#include "modal_script.h"

#include "app/windows.h"
#include "common/language.h"
#include "common/random.h"

#include <QRadioButton>
#include <QTimer>

void EnsureProgramWindows(uint32_t seed)
{
    if (!Windows.Menu) {
        QApplication::setApplicationName(QStringLiteral("Mirtova"));
        QApplication::setApplicationDisplayName(QStringLiteral("Mirtova"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(
            QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QApplication::setQuitOnLastWindowClosed(false);
        // A test run again in English (MIRTOVA_TEST_LANGUAGE=en), as --lang en starts it.
        if (qgetenv("MIRTOVA_TEST_LANGUAGE") == "en")
            UseLanguage(Language::English);
        CreateWindows();
    }
    RandomSetSeed(seed);
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    if (edit->text() != text)
        edit->setText(text); // keyboard layouts of the test machine must not matter
}

bool Click(QAbstractButton* button)
{
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool ClickNamed(QWidget* window, const char* name)
{
    return Click(Child<QAbstractButton>(window, name));
}

void FillAndPress(QWidget* dialog, std::initializer_list<std::pair<const char*, QString>> fields,
    const char* buttonName)
{
    for (const auto& [name, text] : fields)
        if (auto* edit = Child<QLineEdit>(dialog, name))
            TypeInto(edit, text);
    if (auto* button = Child<QAbstractButton>(dialog, buttonName))
        button->click(); // synchronous: runs the checks (and their message boxes) now
}

bool WaitHidden(QWidget* window, int ms)
{
    return QTest::qWaitFor([window] { return !window->isVisible(); }, ms);
}

bool WithModal(QWidget* window, const std::function<void()>& open, std::function<void()> steps)
{
    bool ran = false;
    window->setProperty(DrivenByTest, true);
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window->isVisible() || QApplication::activeModalWidget() != window)
            return;
        poll.stop();
        ran = true;
        steps();
    });
    poll.start();
    open();
    return ran;
}

QPushButton* ButtonCaptioned(QWidget* window, const QString& caption)
{
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

void FillFields(QWidget* dialog, const QStringList& fields)
{
    for (const QString& field : fields) {
        const int eq = field.indexOf('=');
        if (eq < 0) {
            if (auto* radio = Child<QRadioButton>(dialog, qPrintable(field)))
                radio->setChecked(true);
        } else if (auto* edit = Child<QLineEdit>(dialog, qPrintable(field.left(eq)))) {
            TypeInto(edit, field.mid(eq + 1));
        }
    }
    FillAndPress(dialog, {});
}
