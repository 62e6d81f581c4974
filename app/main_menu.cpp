// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_menu.h"

#include <QCoreApplication>

#include "app/command_line.h"
#include "app/help.h"
#include "app/language_choice.h"
#include "app/program.h"
#include "app/seed_dialog.h"
#include "common/language.h"
#include "frame/law_window.h"
#include "frame/platform.h"
#include "sample/sample_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

QIcon ProgramIcon()
{
    // The PNG sizes rendered from the scalable icon at build time, the menu entry's picture.
    // Read by Qt's own PNG reader, named: with a file name alone Qt would load every image
    // format plugin to ask whether it reads PNG. Only the sizes a title bar, task bar or window
    // list draws: the window system is sent every size as raw pixels at start-up, and the two
    // large ones alone were nine tenths of that; launchers and menus take those from the
    // installed icon theme.
    QIcon icon;
    for (int size : { 16, 22, 24, 32, 48, 64 }) {
        QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/mirtova.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

MainMenu::MainMenu(Program& program)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , program_(program)
{
    setObjectName(QStringLiteral("MainMenu"));
    setWindowTitle(QStringLiteral("Mirtova"));
    const Look& look = program.Context().look;
    setFixedSize(look.Px(QSize(385, 334)));
    look.ApplyToDialog(this);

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
        const int left = look.Px(16);
        const int top = look.Px(r.top);
        const int width = look.Px(r.width);
        const int height = look.Px(20);
        texts_.Add(r.caption, [radio, left, top, width, height](const QString& text) {
            radio->setText(text);
            radio->setAccessibleName(text);
            // The design widths fit the captions in the original face; this style's indicator
            // is wider, so a caption that would be cut off gets the width it needs.
            radio->setGeometry(left, top, std::max(width, radio->sizeHint().width()), height);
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
        b.control->setGeometry(look.Px(b.left), look.Px(296), look.Px(115), look.Px(25));
        connect(b.control, &QPushButton::clicked, this, b.handler);
    }
    // Tab order from top to bottom, as the controls stand.
    QWidget* order[] = { BernoulliChoice, WeakLawChoice, FrequencyChoice, GaltonChoice,
        MoivreLaplaceChoice, DecayChoice, MonteCarloChoice, BuffonChoice, StatisticsChoice,
        DemonstrateButton, SampleButton, DescriptionButton };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MainMenu::ShowDemonstration()
{
    // In the menu's order, the order of LawChoice.
    const QRadioButton* choices[] = { BernoulliChoice, WeakLawChoice, FrequencyChoice, GaltonChoice,
        MoivreLaplaceChoice, DecayChoice, MonteCarloChoice, BuffonChoice, StatisticsChoice };
    for (int i = 0; i < LawCount; ++i) {
        if (choices[i]->isChecked()) {
            platform::ShowModal(program_.WindowOf(static_cast<LawChoice>(i)));
            return;
        }
    }
}

void MainMenu::ShowSampleWindow()
{
    platform::ShowModal(program_.Sample());
}

void MainMenu::ShowDescription()
{
    OpenDescription(program_.Context().language);
}

void MainMenu::ChangeSeed()
{
    RandomStream& random = program_.Context().random;
    SeedDialog dialog(random.Seed(), this);
    platform::ShowModal(&dialog);
    if (dialog.result() == QDialog::Accepted)
        random.SetSeed(dialog.Accepted());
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
    LanguageDialog dialog(program_.Context().language, this);
    platform::ShowModal(&dialog);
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

void MainMenu::keyPressEvent(QKeyEvent* event)
{
    // The menu is no dialog, so its buttons leave Return and Enter alone.
    if (!platform::PressFocusedButton(this, event))
        QWidget::keyPressEvent(event);
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Ends every event loop, a law window's modal showing included: the program exits
    // once the handler now running (perhaps a long run) returns.
    QCoreApplication::exit(0);
}
