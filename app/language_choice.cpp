// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_choice.h"

#include "frame/platform.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// The usual per-user place: $XDG_CONFIG_HOME/Mirtova/Mirtova.conf on Linux.
QSettings Stored()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mirtova"),
        QStringLiteral("Mirtova"));
}
const QString kLanguageKey = QStringLiteral("language");
} // namespace

std::optional<Language> StoredLanguage()
{
    const QByteArray code = Stored().value(kLanguageKey).toString().toLatin1();
    Language language = Language::Hungarian;
    if (!LanguageFromCode(std::string_view(code.constData(), code.size()), language))
        return std::nullopt;
    return language;
}

void StoreLanguage(Language language)
{
    QSettings settings = Stored();
    settings.setValue(kLanguageKey, QString::fromLatin1(LanguageCode(language)));
    settings.sync();
}

LanguageDialog::LanguageDialog(LanguageSetting& setting, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , setting_(setting)
{
    setObjectName(QStringLiteral("LanguageDialog"));
    // The same in both languages, so whoever opened it by mistake finds the way back.
    setWindowTitle(QStringLiteral("Nyelv / Language"));
    platform::ApplyDialogLook(this);
    HungarianChoice = new QRadioButton(QStringLiteral("Magyar"), this);
    HungarianChoice->setObjectName(QStringLiteral("HungarianChoice"));
    EnglishChoice = new QRadioButton(QStringLiteral("English"), this);
    EnglishChoice->setObjectName(QStringLiteral("EnglishChoice"));
    (setting_.Current() == Language::English ? EnglishChoice : HungarianChoice)->setChecked(true);
    // The standard roles give Enter, Escape and the platform's button order; the captions are
    // the program's own, not Qt's.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkButton = buttons->button(QDialogButtonBox::Ok);
    OkButton->setText(tr("OK"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &LanguageDialog::StoreChoice);
    CancelButton = buttons->button(QDialogButtonBox::Cancel);
    CancelButton->setText(tr("Mégse"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : { OkButton, CancelButton }) {
        b->setIcon(QIcon()); // plain captions, as on every other button of the program
        b->setAccessibleName(b->text());
    }

    auto* column = new QVBoxLayout(this);
    column->addWidget(HungarianChoice);
    column->addWidget(EnglishChoice);
    column->addSpacing(6);
    column->addWidget(buttons);
    // As large as its contents, and no larger: nothing to gain from resizing it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Never narrower than it always was, 300 pixels.
    const QMargins margins = column->contentsMargins();
    column->addStrut(300 - margins.left() - margins.right());
}

Language LanguageDialog::Chosen() const
{
    return EnglishChoice->isChecked() ? Language::English : Language::Hungarian;
}

void LanguageDialog::StoreChoice()
{
    const Language chosen = Chosen();
    StoreLanguage(chosen);
    accept();
    SwitchLanguage(setting_, chosen);
}

void SwitchLanguage(LanguageSetting& setting, Language language)
{
    if (language == setting.Current())
        return;
    // Numbers first (Use sets them before installing the texts): the windows write theirs again
    // when the new texts' LanguageChange reaches them.
    setting.Use(language);
}
