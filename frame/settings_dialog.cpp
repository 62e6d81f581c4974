// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog.h"

#include "frame/platform.h"
#include "frame/program_context.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

SettingsDialog::SettingsDialog(ProgramContext& context, const QMetaObject& dialog,
    const char* title, QSize clientSize, int buttonLeft, int buttonTop)
    // Kept above: the law window under it may itself stay on top of the desktop.
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , context_(context)
    , texts_(dialog.className())
{
    setObjectName(QString::fromLatin1(dialog.className()));
    texts_.AddTitle(this, title);
    setFixedSize(context_.look.Px(clientSize));
    context_.look.ApplyToDialog(this);

    PlotButton = new QPushButton(this);
    texts_.Add("SettingsDialog", QT_TRANSLATE_NOOP("SettingsDialog", "Ábrázolás"),
        [this](const QString& text) { PlotButton->setText(text); });
    PlotButton->setObjectName(QStringLiteral("PlotButton"));
    PlotButton->setGeometry(Px(buttonLeft), Px(buttonTop), Px(115), Px(25));
    PlotButton->setDefault(true);
    connect(PlotButton, &QPushButton::clicked, this, &SettingsDialog::AcceptIfValid);
}

const NumberFormat& SettingsDialog::Numbers() const
{
    return context_.language.Numbers();
}

int SettingsDialog::Px(int designed) const
{
    return context_.look.Px(designed);
}

bool SettingsDialog::AcceptIfValid()
{
    if (!CheckFields())
        return false;
    accept();
    return true;
}

void SettingsDialog::reject() { }

QStringList SettingsDialog::FieldTexts() const
{
    QStringList fields;
    for (const QRadioButton* radio : findChildren<QRadioButton*>())
        if (radio->isChecked())
            fields << radio->objectName();
    for (const QLineEdit* field : findChildren<QLineEdit*>())
        fields << field->objectName() + QLatin1Char('=') + field->text();
    return fields;
}

void SettingsDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void SettingsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The captions only: what the user typed into the fields stays as typed.
    if (event->type() == QEvent::LanguageChange) {
        texts_.Retranslate();
        // A screen reader names each field by its label, in the new language too.
        platform::NameFieldsByTheirLabels(this);
    }
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* main = context_.mainWindow; overMainWindow_ && main)
        platform::CentreOver(this, main);
    else
        platform::CentreOnScreen(this, opener_ ? opener_.data() : context_.mainWindow.data());
    // A screen reader reads each field by the caption beside it.
    platform::NameFieldsByTheirLabels(this);
    // "Ábrázolás" is built before the dialog's own controls but comes last in the tab order, and
    // the first control has the focus when the dialog opens, so typing starts in the first field.
    QWidget* first = nullptr;
    QWidget* last = nullptr;
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w == PlotButton || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (!first)
            first = w;
        last = w;
    }
    if (last)
        setTabOrder(last, PlotButton);
    if (first)
        first->setFocus(Qt::TabFocusReason);
}

QLineEdit* SettingsDialog::AddEdit(const char* name, const char* text, int left, int top)
{
    auto* edit = new QLineEdit(platform::NumberText(text, Numbers()), this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(Px(left), Px(top), Px(65), Px(25));
    return edit;
}

void SettingsDialog::AddLabel(const char* name, const char* caption, int left, int top)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->move(Px(left), Px(top));
    texts_.Add(caption, [label](const QString& text) {
        label->setText(text);
        label->adjustSize();
    });
}

void SettingsDialog::AddPanel(const char* name, const char* caption, int left, int top, int width)
{
    auto* panel = new QLabel(this);
    texts_.AddCaption(panel, caption);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setGeometry(Px(left), Px(top), Px(width), Px(25));
}

QRadioButton* SettingsDialog::AddRadio(
    const char* name, const char* caption, int left, int top, const char* context)
{
    auto* radio = new QRadioButton(this);
    radio->setObjectName(QString::fromLatin1(name));
    radio->move(Px(left), Px(top));
    const auto apply = [radio](const QString& text) {
        radio->setText(text);
        radio->adjustSize();
    };
    if (context)
        texts_.Add(context, caption, apply);
    else
        texts_.Add(caption, apply);
    return radio;
}
