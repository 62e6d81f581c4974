#include "law_window.h"

#include "app/main_menu.h"
#include "app/platform.h"
#include "app/windows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
// The k field keeps its text unselected when focus arrives, so a teacher tabbing through the
// row does not overwrite k with the first key pressed.
class KEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        deselect();
    }
};
} // namespace

namespace {
using platform::ArialFont;

// A panel of the frame: white, no bevel, one line of text.
QLabel* MakePanel(QWidget* parent, Qt::Alignment align)
{
    auto* panel = new QLabel(parent);
    panel->setAutoFillBackground(true);
    panel->setAlignment(align | Qt::AlignVCenter);
    return panel;
}
} // namespace

LawWindow::LawWindow(const LawFrameConfig& config)
    : QDialog(nullptr,
        Qt::Dialog | Qt::FramelessWindowHint
            | (config.stayOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()))
    , config_(config)
    , plot_(surface_, config.family)
{
    setObjectName(QString::fromLatin1(config_.name));
    setWindowTitle(QString::fromUtf8(config_.title));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setFont(ArialFont(13));
    // The picture covers the whole window; nothing needs erasing before it is shown.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QFont labels(QStringLiteral("MS Sans Serif"));
    labels.setPixelSize(11);
    surface_.SetFont(labels);
    surface_.SetUpdateHook([this] { update(); });
    SetLiveView(true);

    title_ = MakePanel(this, Qt::AlignHCenter);
    title_->setObjectName(QStringLiteral("Panel1"));
    title_->setText(QString::fromUtf8(config_.title));
    title_->setFont(ArialFont(21, true));
    title_->setGeometry(8, 16, config_.titleDesignWidth, 41);

    for (const FrameControl& c : config_.bottomRow)
        Build(c)->move(c.left, 72);
    for (const FrameControl& c : config_.topLeft)
        Build(c)->move(c.left, c.top);

    auto connectRole = [this](const char* name, void (LawWindow::*handler)()) {
        if (QPushButton* b = name ? ButtonNamed(name) : nullptr)
            connect(b, &QPushButton::clicked, this, handler);
    };
    connectRole(config_.setupButton, &LawWindow::Setup);
    connectRole(config_.repeatButton, &LawWindow::RepeatAction);
    connectRole(config_.backButton, &LawWindow::BackToMenu);
    connectRole(config_.exitButton, &LawWindow::ExitProgram);
}

LawWindow::~LawWindow() = default;

QWidget* LawWindow::Build(const FrameControl& c)
{
    const QString caption = QString::fromUtf8(c.caption);
    QWidget* w = nullptr;
    switch (c.kind) {
    case FrameControl::Button: {
        auto* b = new QPushButton(caption, this);
        // Enter in the k field must not press a button of the row.
        b->setAutoDefault(false);
        b->resize(115, 25);
        w = b;
        break;
    }
    case FrameControl::KLabel:
        w = MakePanel(this, Qt::AlignRight);
        static_cast<QLabel*>(w)->setText(caption);
        w->resize(40, 25);
        break;
    case FrameControl::KField:
        kField_ = new KEdit(QString::fromUtf8(config_.kDefault), this);
        kField_->resize(65, 25);
        w = kField_;
        break;
    case FrameControl::Panel:
        w = MakePanel(this, Qt::AlignLeft);
        static_cast<QLabel*>(w)->setText(caption);
        w->resize(c.width, c.height);
        break;
    case FrameControl::Label:
        w = new QLabel(caption, this);
        static_cast<QLabel*>(w)->adjustSize();
        break;
    }
    w->setObjectName(QString::fromLatin1(c.name));
    return w;
}

QPushButton* LawWindow::ButtonNamed(const char* name) const
{
    return findChild<QPushButton*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QLabel* LawWindow::PanelNamed(const char* name) const
{
    return findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void LawWindow::SetText(const char* control, const char* text)
{
    const QString value = QString::fromUtf8(text);
    QWidget* w = findChild<QWidget*>(QString::fromLatin1(control), Qt::FindDirectChildrenOnly);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(value);
}

void LawWindow::SetEnabled(const std::vector<const char*>& buttons, bool enabled)
{
    for (const char* name : buttons)
        if (QPushButton* b = ButtonNamed(name))
            b->setEnabled(enabled);
}

void LawWindow::kezdet()
{
    const int w = width(), h = height();
    const int titleWidth = int(1.2 * config_.titleDesignWidth);
    title_->setGeometry(int((w - titleWidth) * 0.5), 16, titleWidth, 41);
    for (const FrameControl& c : config_.bottomRow)
        if (QWidget* child = findChild<QWidget*>(QString::fromLatin1(c.name)))
            child->move(c.left, h - 30);
    if (config_.stackTopLeft) {
        int top = 5;
        for (const FrameControl& c : config_.topLeft) {
            QWidget* child = findChild<QWidget*>(QString::fromLatin1(c.name));
            child->move(child->x(), top);
            top += child->height() + config_.stackGap;
        }
    }
    for (const TextReset& t : config_.openTexts)
        SetText(t.control, t.text);
    SetEnabled(config_.openDisable, false);
    SetEnabled(config_.openEnable, true);
    AfterOpeningReset();
}

void LawWindow::BackToMenu()
{
    for (const TextReset& t : config_.backTexts)
        SetText(t.control, t.text);
    if (config_.backRevealsK) {
        for (const FrameControl& c : config_.bottomRow)
            if (c.kind == FrameControl::KLabel) {
                SetText(c.name, "k =");
                findChild<QWidget*>(QString::fromLatin1(c.name))->setVisible(true);
            }
        if (kField_) {
            kField_->setText(QString::fromUtf8(config_.kDefault));
            kField_->setVisible(true);
        }
    }
    done(QDialog::Accepted);
}

void LawWindow::ExitProgram()
{
    // The main window's close ends every event loop; a run in progress finishes first.
    if (Form1)
        Form1->close();
}

void LawWindow::Setup()
{
    ResetForSetup();
    SetEnabled(config_.setupEnable, true);
    plot_.ClearPlot();
    if (QDialog* dialog = config_.settingsDialog ? config_.settingsDialog() : nullptr)
        platform::ShowModal(dialog);
    // The area the dialog covered is painted now, before the law draws over it.
    platform::RepaintNow(this);
    ReadSettingsAndDraw();
}

bool LawWindow::CheckK(int32_t& k)
{
    if (kField_ && TextToInt(kField_->text(), k) && k >= config_.kMin)
        return true;
    platform::ShowMessage(QString::fromUtf8(config_.kMessage));
    return false;
}

void LawWindow::RepeatAction()
{
    int32_t k = 0;
    if (CheckK(k))
        Repeat(k);
}

void LawWindow::reject() { }

void LawWindow::setVisible(bool visible)
{
    // Maximised is not honoured without a window manager: take the screen's geometry.
    if (visible && !isVisible())
        platform::FillScreen(this);
    QDialog::setVisible(visible);
}

void LawWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    surface_.Resize(size()); // every opening starts white
    kezdet();
}

void LawWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous()) // minimised is still the same opening
        opened_ = false;
}

void LawWindow::SetLiveView(bool on)
{
    // During a long run the picture grows on the screen. repaint() only paints, it handles no
    // input; it covers the band between the title and the bottom row, where the run draws, so
    // the buttons are not drawn again every time. The window is brought fully up to date when
    // the run returns to the event loop.
    if (on)
        surface_.SetRepaintHook([this] {
            const int top = title_->geometry().bottom() + 1;
            repaint(0, top, width(), height() - 30 - top);
        });
    else
        surface_.SetRepaintHook({});
}

void LawWindow::paintEvent(QPaintEvent* event)
{
    // The surface's painter may stay open: it writes straight into the image's memory, which
    // is only read here. What is drawn from now on asks for another paint.
    surface_.Shown();
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_.Image(), event->rect());
}

void LawWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (surface_.Width() != width() || surface_.Height() != height())
        surface_.Resize(size());
}

void LawWindow::closeEvent(QCloseEvent* event)
{
    // Closed by the desktop: the same way back to the menu as "Másik törvény".
    event->ignore();
    BackToMenu();
}
