// SPDX-License-Identifier: GPL-3.0-or-later
#include "help.h"

#include "app/settings.h"
#include "common/language.h"
#include "frame/platform.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>

void OpenDescription(const LanguageSetting& language)
{
    const DescriptionPlace place = DescriptionAddress(language.Current());
    if (place.address.isEmpty()) {
        const QString message = language.Current() == Language::English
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
    HelpKey(const LanguageSetting& language, QObject* parent)
        : QObject(parent)
        , language_(language)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier
                && !key->isAutoRepeat()) {
                OpenDescription(language_);
                return true;
            }
        }
        return false;
    }

private:
    const LanguageSetting& language_;
};
} // namespace

QObject* InstallHelpKey(const LanguageSetting& language)
{
    auto* filter = new HelpKey(language, qApp);
    qApp->installEventFilter(filter);
    return filter;
}
