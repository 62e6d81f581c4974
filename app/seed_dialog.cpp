// SPDX-License-Identifier: GPL-3.0-or-later
#include "seed_dialog.h"

#include <QCoreApplication>

#include "frame/field_checks.h"
#include "frame/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SeedDialog::SeedDialog(uint32_t current, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SeedDialog"));
    setWindowTitle(QCoreApplication::translate("SeedDialog", "Véletlen mag"));
    setFixedSize(300, 118);
    platform::ApplyDialogLook(this);

    const QString currentText = IntToQString(current);
    CurrentSeedLabel = new QLabel(
        QCoreApplication::translate("SeedDialog", "Jelenlegi mag: %1").arg(currentText), this);
    CurrentSeedLabel->setObjectName(QStringLiteral("CurrentSeedLabel"));
    CurrentSeedLabel->move(16, 14);
    CurrentSeedLabel->adjustSize();

    auto* newLabel = new QLabel(QCoreApplication::translate("SeedDialog", "Új mag:"), this);
    newLabel->setObjectName(QStringLiteral("NewSeedLabel"));
    newLabel->move(16, 48);
    newLabel->adjustSize();
    SeedField = new QLineEdit(currentText, this);
    SeedField->setObjectName(QStringLiteral("SeedField"));
    SeedField->setGeometry(80, 44, 110, 25);
    newLabel->setBuddy(SeedField);

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(30, 82, 115, 25);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &SeedDialog::AcceptIfValid);
    CancelButton = new QPushButton(QCoreApplication::translate("SeedDialog", "Mégse"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(155, 82, 115, 25);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : { OkButton, CancelButton })
        b->setAccessibleName(b->text());
}

std::optional<uint32_t> SeedDialog::Check()
{
    Checks c;
    uint32_t seed = 0;
    if (!c.Result(TextToSeed(SeedField->text(), seed), SeedMessage))
        return std::nullopt;
    return seed;
}

void SeedDialog::AcceptIfValid()
{
    if (const std::optional<uint32_t> seed = Check()) {
        accepted_ = *seed;
        accept();
    } else {
        // Ready for the next try: the wrong text selected, to be typed over.
        SeedField->setFocus();
        SeedField->selectAll();
    }
}

void SeedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* over = parentWidget() ? parentWidget() : platform::MainWindow())
        platform::CentreOver(this, over);
    platform::NameFieldsByTheirLabels(this);
    SeedField->setFocus(Qt::TabFocusReason);
    SeedField->selectAll();
}
