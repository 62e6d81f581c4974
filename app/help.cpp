// SPDX-License-Identifier: GPL-3.0-or-later
#include "help.h"

#include "app/settings.h"
#include "common/language.h"
#include "frame/platform.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>

void OpenDescription()
{
    const DescriptionPlace place = DescriptionAddress();
    if (place.address.isEmpty()) {
        const QString message = CurrentLanguage() == Language::English
            ? QStringLiteral("The program's description was not found:\n%1")
            : QStringLiteral("A program leírása nem található:\n%1");
        platform::ShowMessage(message.arg(QDir::toNativeSeparators(place.missingFile)));
        return;
    }
    platform::OpenAddress(place.address);
}

namespace {
// One filter on the application rather than a shortcut per window: a shortcut of the menu
// is blocked while a law window or dialog is shown modally over it.
class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier
                && !key->isAutoRepeat()) {
                OpenDescription();
                return true;
            }
        }
        return false;
    }
};
} // namespace

QObject* InstallHelpKey()
{
    auto* filter = new HelpKey(qApp);
    qApp->installEventFilter(filter);
    return filter;
}
