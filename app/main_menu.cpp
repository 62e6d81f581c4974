// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_menu.h"

#include <QCoreApplication>

#include "app/command_line.h"
#include "app/help.h"
#include "app/language_choice.h"
#include "app/seed_dialog.h"
#include "app/windows.h"
#include "common/language.h"
#include "common/random.h"
#include "frame/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

QIcon ProgramIcon()
{
    // The PNG sizes rendered from the scalable icon at build time, the menu entry's picture.
    QIcon icon;
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/mirtova.png").arg(size), QSize(size, size));
    return icon;
}

MainMenu::MainMenu(std::optional<uint32_t> seed)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MainMenu"));
    setWindowTitle(QStringLiteral("Mirtova"));
    setWindowIcon(ProgramIcon());
    setFixedSize(385, 334);
    platform::ApplyDialogLook(this);

    // Before anything else: every window created after this one reads numbers with the
    // decimal comma and draws from a seeded stream.
    SetUpNumbersAndRandom(seed);

    struct Radio {
        QRadioButton*& control;
        const char* name;
        int top, width;
        const char* caption;
    };
    const Radio radios[] = {
        { BernoulliChoice, "BernoulliChoice", 8, 228,
            QT_TR_NOOP("Bernoulli-féle nagy számok törvénye") },
        { WeakLawChoice, "WeakLawChoice", 40, 198, QT_TR_NOOP("Nagy számok gyenge törvénye") },
        { FrequencyChoice, "FrequencyChoice", 72, 145, QT_TR_NOOP("Gyakoriság eloszlása") },
        { GaltonChoice, "GaltonChoice", 104, 177, QT_TR_NOOP("Bolyongás (Galton-deszka)") },
        { MoivreLaplaceChoice, "MoivreLaplaceChoice", 136, 138,
            QT_TR_NOOP("Moivre–Laplace-tétel") },
        { DecayChoice, "DecayChoice", 168, 299,
            QT_TR_NOOP("Atommagok bomlásának exponenciális törvénye") },
        { MonteCarloChoice, "MonteCarloChoice", 200, 218,
            QT_TR_NOOP("Integrálás Monte Carlo módszerrel") },
        { BuffonChoice, "BuffonChoice", 232, 148, QT_TR_NOOP("Buffon-féle tűprobléma") },
        { StatisticsChoice, "StatisticsChoice", 264, 244,
            QT_TR_NOOP("A matematikai statisztika alaptörvénye") },
    };
    for (const Radio& r : radios) {
        r.control = new QRadioButton(this);
        r.control->setObjectName(QString::fromLatin1(r.name));
        QRadioButton* radio = r.control;
        const int top = r.top;
        const int width = r.width;
        texts_.Add(r.caption, [radio, top, width](const QString& text) {
            radio->setText(text);
            radio->setAccessibleName(text);
            // The design widths fit the captions in the original face; this style's indicator
            // is wider, so a caption that would be cut off gets the width it needs.
            radio->setGeometry(16, top, std::max(width, radio->sizeHint().width()), 20);
        });
    }
    BernoulliChoice->setChecked(true);

    struct Button {
        QPushButton*& control;
        const char* name;
        int left;
        const char* caption;
        void (MainMenu::*handler)();
    };
    const Button buttons[] = {
        { DemonstrateButton, "DemonstrateButton", 16, QT_TR_NOOP("Demonstrálás"),
            &MainMenu::ShowDemonstration },
        { SampleButton, "SampleButton", 136, QT_TR_NOOP("Mintagenerálás"),
            &MainMenu::ShowSampleWindow },
        { DescriptionButton, "DescriptionButton", 256, QT_TR_NOOP("Leírás"),
            &MainMenu::ShowDescription },
    };
    for (const Button& b : buttons) {
        b.control = new QPushButton(this);
        b.control->setObjectName(QString::fromLatin1(b.name));
        texts_.AddCaption(b.control, b.caption, true);
        b.control->setGeometry(b.left, 296, 115, 25);
        connect(b.control, &QPushButton::clicked, this, b.handler);
    }
    // Tab order from top to bottom, as the controls stand.
    QWidget* order[] = { BernoulliChoice, WeakLawChoice, FrequencyChoice, GaltonChoice,
        MoivreLaplaceChoice, DecayChoice, MonteCarloChoice, BuffonChoice, StatisticsChoice,
        DemonstrateButton, SampleButton, DescriptionButton };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MainMenu::SetUpNumbersAndRandom(std::optional<uint32_t> seed)
{
    UseLocaleOf(CurrentLanguage());
    // A given seed is used just as the clock's value is: a run started with the seed of a
    // known second is the run started in that second.
    if (seed)
        RandomSetSeed(*seed);
    else
        RandomizeFromClock();
}

void MainMenu::ShowDemonstration()
{
    const std::pair<QRadioButton*, QDialog*> choices[] = {
        { BernoulliChoice, Windows.Bernoulli },
        { WeakLawChoice, Windows.WeakLaw },
        { FrequencyChoice, Windows.Frequency },
        { GaltonChoice, Windows.Galton },
        { MoivreLaplaceChoice, Windows.MoivreLaplace },
        { DecayChoice, Windows.Decay },
        { MonteCarloChoice, Windows.MonteCarlo },
        { BuffonChoice, Windows.Buffon },
        { StatisticsChoice, Windows.Statistics },
    };
    for (const auto& [radio, window] : choices) {
        if (radio->isChecked()) {
            platform::ShowModal(window);
            return;
        }
    }
}

void MainMenu::ShowSampleWindow()
{
    platform::ShowModal(Windows.Sample);
}

void MainMenu::ShowDescription()
{
    OpenDescription();
}

void MainMenu::ChangeSeed()
{
    SeedDialog dialog(RandomSeed(), this);
    platform::ShowModal(&dialog);
    if (dialog.result() == QDialog::Accepted)
        RandomSetSeed(dialog.Accepted());
}

void MainMenu::FillContextMenu(QMenu& menu)
{
    QAction* seed = menu.addAction(QCoreApplication::translate("MainMenu", "Véletlen mag…"));
    seed->setObjectName(QStringLiteral("SeedAction"));
    connect(seed, &QAction::triggered, this, &MainMenu::ChangeSeed);
    // In both languages: found by whoever reads only one of them.
    QAction* language = menu.addAction(QStringLiteral("Nyelv / Language…"));
    language->setObjectName(QStringLiteral("LanguageAction"));
    connect(language, &QAction::triggered, this, &MainMenu::ChooseLanguage);
}

void MainMenu::ChooseLanguage()
{
    const Language before = CurrentLanguage();
    LanguageDialog dialog(this);
    platform::ShowModal(&dialog);
    if (qtTexts_ && CurrentLanguage() != before)
        InstallQtTexts(*qtTexts_, CurrentLanguage());
}

void MainMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        texts_.Retranslate();
}

void MainMenu::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuContextMenu"));
    FillContextMenu(menu);
    menu.exec(event->globalPos());
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Ends every event loop, a law window's modal showing included: the program exits
    // once the handler now running (perhaps a long run) returns.
    QCoreApplication::exit(0);
}
