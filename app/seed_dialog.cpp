// SPDX-License-Identifier: GPL-3.0-or-later
#include "seed_dialog.h"

#include <QCoreApplication>

#include "frame/field_checks.h"
#include "frame/platform.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SeedDialog::SeedDialog(uint32_t current, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SeedDialog"));
    setWindowTitle(QCoreApplication::translate("SeedDialog", "Véletlen mag"));
    platform::ApplyDialogLook(this);

    const QString currentText = IntToQString(current);
    CurrentSeedLabel = new QLabel(
        QCoreApplication::translate("SeedDialog", "Jelenlegi mag: %1").arg(currentText), this);
    CurrentSeedLabel->setObjectName(QStringLiteral("CurrentSeedLabel"));

    //: The caption left of the field for the new seed
    auto* newLabel = new QLabel(QCoreApplication::translate("SeedDialog", "Új mag:"), this);
    newLabel->setObjectName(QStringLiteral("NewSeedLabel"));
    SeedField = new QLineEdit(currentText, this);
    SeedField->setObjectName(QStringLiteral("SeedField"));
    // Room for the largest seed, 4294967295, with a little to spare.
    SeedField->setMinimumWidth(
        SeedField->fontMetrics().horizontalAdvance(QStringLiteral("4294967295")) + 24);
    newLabel->setBuddy(SeedField);

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    fields->addRow(newLabel, SeedField);

    // The standard roles give Enter, Escape and the platform's button order; the captions are
    // the program's own, not Qt's.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkButton = buttons->button(QDialogButtonBox::Ok);
    OkButton->setText(QStringLiteral("OK"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &SeedDialog::AcceptIfValid);
    CancelButton = buttons->button(QDialogButtonBox::Cancel);
    CancelButton->setText(QCoreApplication::translate("SeedDialog", "Mégse"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* b : { OkButton, CancelButton }) {
        b->setIcon(QIcon()); // plain captions, as on every other button of the program
        b->setAccessibleName(b->text());
    }

    auto* column = new QVBoxLayout(this);
    column->addWidget(CurrentSeedLabel);
    column->addLayout(fields);
    column->addWidget(buttons);
    // As large as its contents, and no larger: nothing to gain from resizing it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Never narrower than it always was, 300 pixels.
    const QMargins margins = column->contentsMargins();
    column->addStrut(300 - margins.left() - margins.right());
}

std::optional<uint32_t> SeedDialog::Check()
{
    Checks c(NumberFormat {}); // a seed is a whole number
    uint32_t seed = 0;
    if (!c.Result(TextToSeed(SeedField->text(), seed), tr(SeedMessage)))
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
    if (QWidget* over = parentWidget())
        platform::CentreOver(this, over);
    platform::NameFieldsByTheirLabels(this);
    SeedField->setFocus(Qt::TabFocusReason);
    SeedField->selectAll();
}
