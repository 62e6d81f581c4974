#include "main_menu.h"

#include "app/settings.h"
#include "app/windows.h"
#include "common/random.h"
#include "frame/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {
// An original icon: a bell curve over a few histogram bars.
QIcon MenuIcon()
{
    QIcon icon;
    for (int size : { 16, 32, 48, 64 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = size / 64.0;
        p.setBrush(QColor(232, 232, 231));
        p.setPen(QPen(Qt::black, 2 * s));
        p.drawRoundedRect(QRectF(2 * s, 2 * s, 60 * s, 60 * s), 8 * s, 8 * s);
        const int heights[] = { 6, 16, 30, 38, 30, 16, 6 };
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        for (int i = 0; i < 7; ++i)
            p.drawRect(QRectF((8 + i * 7) * s, (54 - heights[i]) * s, 6 * s, heights[i] * s));
        QPainterPath curve;
        curve.moveTo(6 * s, 53 * s);
        curve.cubicTo(22 * s, 52 * s, 24 * s, 10 * s, 32 * s, 10 * s);
        curve.cubicTo(40 * s, 10 * s, 42 * s, 52 * s, 58 * s, 53 * s);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 255), 3 * s));
        p.drawPath(curve);
        icon.addPixmap(pixmap);
    }
    return icon;
}
} // namespace

TForm1::TForm1()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mirtova"));
    setWindowIcon(MenuIcon());
    setFixedSize(385, 334);
    platform::ApplyDialogLook(this);

    // Creation handler first: every window created after this one reads numbers with the
    // decimal comma and draws from a seeded stream.
    FormCreate();

    struct Radio {
        QRadioButton*& control;
        const char* name;
        int top, width;
        const char* caption;
    };
    const Radio radios[] = {
        { RadioButton1, "RadioButton1", 8, 228, "Bernoulli-féle nagy számok törvénye" },
        { RadioButton8, "RadioButton8", 40, 198, "Nagy számok gyenge törvénye" },
        { RadioButton2, "RadioButton2", 72, 145, "Gyakoriság eloszlása" },
        { RadioButton3, "RadioButton3", 104, 177, "Bolyongás (Galton-deszka)" },
        { RadioButton4, "RadioButton4", 136, 138, "Moivre–Laplace-tétel" },
        { RadioButton5, "RadioButton5", 168, 299, "Atommagok bomlásának exponenciális törvénye" },
        { RadioButton6, "RadioButton6", 200, 218, "Integrálás Monte Carlo módszerrel" },
        { RadioButton7, "RadioButton7", 232, 148, "Buffon-féle tűprobléma" },
        { RadioButton9, "RadioButton9", 264, 244, "A matematikai statisztika alaptörvénye" },
    };
    for (const Radio& r : radios) {
        r.control = new QRadioButton(QString::fromUtf8(r.caption), this);
        r.control->setObjectName(QString::fromLatin1(r.name));
        // The design widths fit the captions in the original face; this style's indicator is
        // wider, so a caption that would be cut off gets the width it needs.
        r.control->setGeometry(16, r.top, std::max(r.width, r.control->sizeHint().width()), 20);
    }
    RadioButton1->setChecked(true);

    struct Button {
        QPushButton*& control;
        const char* name;
        int left;
        const char* caption;
        void (TForm1::*handler)();
    };
    const Button buttons[] = {
        { Button1, "Button1", 16, "Demonstrálás", &TForm1::Button1Click },
        { Button5, "Button5", 136, "Mintagenerálás", &TForm1::Button5Click },
        { Button2, "Button2", 256, "Leírás", &TForm1::Button2Click },
    };
    for (const Button& b : buttons) {
        b.control = new QPushButton(QString::fromUtf8(b.caption), this);
        b.control->setObjectName(QString::fromLatin1(b.name));
        b.control->setGeometry(b.left, 296, 115, 25);
        connect(b.control, &QPushButton::clicked, this, b.handler);
    }
    // Tab order from top to bottom, as the controls stand.
    QWidget* order[] = { RadioButton1, RadioButton8, RadioButton2, RadioButton3, RadioButton4,
        RadioButton5, RadioButton6, RadioButton7, RadioButton9, Button1, Button5, Button2 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::FormCreate()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    RandomizeFromClock();
}

void TForm1::Button1Click()
{
    const std::pair<QRadioButton*, QDialog*> choices[] = {
        { RadioButton1, Form2 },
        { RadioButton8, Form13 },
        { RadioButton2, Form4 },
        { RadioButton3, Form6 },
        { RadioButton4, Form7 },
        { RadioButton5, Form8 },
        { RadioButton6, Form10 },
        { RadioButton7, Form12 },
        { RadioButton9, Form16 },
    };
    for (const auto& [radio, window] : choices) {
        if (radio->isChecked()) {
            platform::ShowModal(window);
            return;
        }
    }
}

void TForm1::Button5Click()
{
    platform::ShowModal(Form18);
}

void TForm1::Button2Click()
{
    platform::OpenAddress(DescriptionAddress());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Ends every event loop, a law window's modal showing included: the program exits
    // once the handler now running (perhaps a long run) returns.
    QCoreApplication::exit(0);
}
