// SPDX-License-Identifier: GPL-3.0-or-later
#include "law_window.h"

#include "frame/platform.h"
#include "frame/program_context.h"
#include "frame/settings_dialog.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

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
    // Ctrl+C copies the field's text only when some is selected; otherwise the window's
    // picture, as everywhere else in the window.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !hasSelectedText())
            return false;
        return QLineEdit::event(event);
    }
};
} // namespace

namespace {

// A panel of the frame: white, no bevel, one line of text.
QLabel* MakePanel(QWidget* parent, Qt::Alignment align)
{
    auto* panel = new QLabel(parent);
    panel->setAutoFillBackground(true);
    panel->setAlignment(align | Qt::AlignVCenter);
    return panel;
}
} // namespace

namespace {
// A row that stores its built control in `member`.
template <typename W>
FrameRow BoundRow(FrameRow::Kind kind, W*& member, const char* name, const char* caption, int left)
{
    FrameRow r;
    r.kind = kind;
    r.bind = [&member](QWidget* w) { member = static_cast<W*>(w); };
    r.name = name;
    r.caption = caption;
    r.left = left;
    return r;
}
} // namespace

FrameRow FrameRow::MakeButton(
    QPushButton*& member, const char* name, const char* caption, int left, unsigned roles)
{
    FrameRow r = BoundRow(Button, member, name, caption, left);
    r.roles = roles;
    return r;
}

FrameRow FrameRow::MakeKLabel(QLabel*& member, const char* name, int left)
{
    return BoundRow(KLabel, member, name, "k =", left);
}

FrameRow FrameRow::MakeKField(QLineEdit*& member, const char* name, int left)
{
    return BoundRow(KField, member, name, "", left);
}

FrameRow FrameRow::MakePanel(QLabel*& member, const char* name, const char* caption, int left,
    int width, int top, int height)
{
    FrameRow r = BoundRow(Panel, member, name, caption, left);
    r.width = width;
    r.top = top;
    r.height = height;
    return r;
}

FrameRow FrameRow::MakeLabel(
    QLabel*& member, const char* name, const char* caption, int left, int top)
{
    FrameRow r = BoundRow(Label, member, name, caption, left);
    r.top = top;
    return r;
}

FrameRow FrameRow::OpenText(const char* text) &&
{
    openText = text;
    return std::move(*this);
}

FrameRow FrameRow::BackText(const char* text) &&
{
    backText = text;
    return std::move(*this);
}

LawWindow::LawWindow(ProgramContext& context)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , context_(context)
    , plot_(surface_, PlotFamily {}, context.world, context.language.Numbers())
    , runs_(context.pace)
    , pictures_(*this, context)
    , readouts_(*this, context.readoutChoice, [this] { return ReadoutLines(); })
    , courses_(
          *this, context.courseChoice, context.language.Numbers(), [this] { return CourseChart(); },
          [this] { return TopLeftBottom(); })
    , description_(*this, [this] { return DescriptionOfPicture(); })
    , paces_(*this, runs_.Pace(), [this] { return RowEnd(); })
    , announcement_(new AnnouncementObject(*this))
    , announcer_(runs_.Pace(), [this](const QString& news) { announcement_->Say(news); })
    , recorder_(*this, pictures_, runs_, runs_.Pace(), [this] { return RecordingComment(); })
{
    context_.look.ApplyToLawWindow(this);
    // The picture covers the whole window; nothing needs erasing before it is shown.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QFont labels(QStringLiteral("MS Sans Serif"));
    labels.setPixelSize(11);
    surface_.SetFont(labels);
    // During a run the live view shows the picture at a bounded rate. A paint asked for by the
    // drawing would be carried out at the run's next event point, so a run that lets events in
    // at every step would paint the whole window at every step; it is asked for when the runs
    // are over instead.
    surface_.SetUpdateHook([this] {
        if (!runs_.Running()) {
            update();
            readouts_.Queue();
        }
    });
    // A screen reader hears a run start and end, and during it at most one telling a second
    // (see Announcer); the end tells the final counters, lines and picture at once.
    runs_.SetBeforeRuns([this] { announcer_.RunStarted(); });
    runs_.SetAfterRuns([this] {
        readouts_.Refresh();
        announcer_.RunEnded(runs_.StopRequested());
        recorder_.RunEnded();
        update();
        if (leaving_)
            LeaveForMenu();
    });
    runs_.SetWhileWaiting([this] { announcer_.Tell(); });
    connect(&runs_.Pace(), &RunPace::Changed, this, [this] { announcer_.PaceChanged(); });
    SetLiveView(true);
    // The copied description: the picture's, then the readout's lines while they are shown.
    pictures_.SetDescription([this] {
        const QString readout = readouts_.Text();
        const QString description = description_.Text();
        return readout.isEmpty() ? description : description + QLatin1Char('\n') + readout;
    });

    // While a run waits for its turn, the step just drawn and the law's counters are shown.
    runs_.SetShowStep([this] {
        ShowProgress();
        RepaintRunBand();
        recorder_.Shown();
    });
    pictures_.SetRecordAction(recorder_.Action());
}

int LawWindow::RowEnd() const
{
    // In the free part of the bottom row, right of its last control.
    int left = 0;
    for (const Built& b : bottom_)
        left = std::max(left, b.row.left + b.widget->width());
    return left;
}

int LawWindow::TopLeftBottom() const
{
    int bottom = 0;
    for (const Built& b : topLeft_)
        bottom = std::max(bottom, b.widget->geometry().bottom() + 1);
    return bottom;
}

const NumberFormat& LawWindow::Numbers() const
{
    return context_.language.Numbers();
}

LawWindow::~LawWindow() = default;

void LawWindow::BuildFrame(LawFrameConfig config)
{
    config_ = std::move(config);
    if (!config_.textsOf)
        config_.textsOf = metaObject();
    if (config_.stayOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    setObjectName(QString::fromLatin1(config_.name));
    setWindowTitle(TableText(config_.title));
    plot_.SetFamily(config_.family);

    title_ = MakePanel(this, Qt::AlignHCenter);
    title_->setObjectName(QStringLiteral("TitlePanel"));
    title_->setText(TableText(config_.title));
    title_->setFont(context_.look.TitleFont());
    title_->setGeometry(8, 16, config_.titleDesignWidth, 41);
    // Below the information panels, so where they meet at a narrow screen the panel stays
    // readable; the layout moves the title clear of them.
    title_->lower();
    readouts_.SetTitle(title_);

    for (const FrameRow& row : config_.bottomRow) {
        QWidget* w = Build(row);
        w->move(row.left, 72);
        bottom_.push_back({ row, w, row.caption, TableText(row.caption) });
    }
    for (const FrameRow& row : config_.topLeft) {
        QWidget* w = Build(row);
        w->move(row.left, row.top);
        topLeft_.push_back({ row, w, row.caption, TableText(row.caption) });
    }
    courses_.Enable(config_.courseCorner);

    FitFont();

    // What a screen reader reads of the window: each panel by its text, the readout's lines, the
    // picture's description; told by the announcer from now on.
    for (const std::vector<Built>* group : { &bottom_, &topLeft_ })
        for (const Built& b : *group)
            if (b.row.kind != FrameRow::Button && b.row.kind != FrameRow::KField)
                announcer_.KeepName(static_cast<QLabel*>(b.widget));
    announcer_.KeepName(paces_.Panel());
    announcer_.Keep([this] { return readouts_.Panel()->text(); },
        [this](const QString& lines) { readouts_.Panel()->setAccessibleDescription(lines); });
    announcer_.Keep([this] { return description_.Text(); },
        [this](const QString& text) { description_.Tell(text); });
    announcer_.Tell();

    const std::pair<FrameRole, void (LawWindow::*)()> handlers[] = {
        { SetupRole, &LawWindow::Setup },
        { RepeatRole, &LawWindow::RepeatAction },
        { BackRole, &LawWindow::LeaveForMenu },
        { ExitRole, &LawWindow::ExitProgram },
    };
    for (const auto& [role, handler] : handlers)
        for (QPushButton* b : ButtonsWith(role))
            connect(b, &QPushButton::clicked, this, handler);
}

QString LawWindow::TableText(const char* source) const
{
    // From the window's class up to the frame's own, which is the last one looked in.
    const QString untranslated = QString::fromUtf8(source);
    for (const QMetaObject* c = config_.textsOf; c; c = c->superClass()) {
        const QString text = QCoreApplication::translate(c->className(), source);
        if (text != untranslated || c == &LawWindow::staticMetaObject)
            return text;
    }
    return untranslated;
}

QWidget* LawWindow::Build(const FrameRow& row)
{
    const QString caption = TableText(row.caption);
    QWidget* w = nullptr;
    switch (row.kind) {
    case FrameRow::Button: {
        auto* b = new QPushButton(caption, this);
        // Enter in the k field must not press a button of the row.
        b->setAutoDefault(false);
        b->resize(115, 25);
        w = b;
        break;
    }
    case FrameRow::KLabel:
        kLabel_ = MakePanel(this, Qt::AlignRight);
        kLabel_->setText(caption);
        kLabel_->resize(40, 25);
        w = kLabel_;
        break;
    case FrameRow::KField:
        kField_ = new KEdit(QString::fromUtf8(config_.kDefault), this);
        kField_->resize(65, 25);
        w = kField_;
        break;
    case FrameRow::Panel:
        w = MakePanel(this, Qt::AlignLeft);
        static_cast<QLabel*>(w)->setText(caption);
        w->resize(row.width, row.height);
        break;
    case FrameRow::Label:
        w = new QLabel(caption, this);
        static_cast<QLabel*>(w)->adjustSize();
        // In the desktop's colours its text may be as light as the picture under it.
        w->setAutoFillBackground(context_.look.DesktopColours());
        break;
    }
    w->setObjectName(QString::fromLatin1(row.name));
    // What a screen reader says: a button its caption, the k field "k". A label or panel gets
    // no name of its own, so it is read by the text it shows now (a count with its number),
    // and Qt tells the screen reader each time that text changes.
    if (row.kind == FrameRow::Button)
        w->setAccessibleName(caption);
    else if (row.kind == FrameRow::KField)
        w->setAccessibleName(QStringLiteral("k"));
    row.bind(w);
    return w;
}

std::vector<QPushButton*> LawWindow::ButtonsWith(FrameRole role) const
{
    std::vector<QPushButton*> buttons;
    for (const Built& b : bottom_)
        if (b.row.kind == FrameRow::Button && (b.row.roles & role))
            buttons.push_back(static_cast<QPushButton*>(b.widget));
    return buttons;
}

void LawWindow::SetText(Built& control, const char* text) const
{
    const QString value = TableText(text);
    if (auto* label = qobject_cast<QLabel*>(control.widget))
        label->setText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(control.widget))
        edit->setText(value);
    control.source = text;
    control.shown = value;
}

void LawWindow::RetranslateFrame()
{
    const QString title = TableText(config_.title);
    setWindowTitle(title);
    title_->setText(title);
    for (std::vector<Built>* group : { &bottom_, &topLeft_ }) {
        for (Built& b : *group) {
            // A field holds what the user typed; a control the law wrote into is the law's.
            if (b.row.kind == FrameRow::KField)
                continue;
            // Labels and buttons both carry their caption in the "text" property.
            const QString text = b.widget->property("text").toString();
            if (text != b.shown)
                continue;
            b.shown = TableText(b.source);
            b.widget->setProperty("text", b.shown);
            if (b.row.kind == FrameRow::Label)
                b.widget->adjustSize();
            if (b.row.kind == FrameRow::Button && b.widget->accessibleName() == text)
                b.widget->setAccessibleName(b.shown);
        }
    }
    FitFont();
    pictures_.Retranslate();
    paces_.Retranslate();
    recorder_.Retranslate();
    if (isVisible())
        PlaceTitle();
}

void LawWindow::FitFont()
{
    const Look& look = context_.look;
    if (!look.DesktopText())
        return;
    // The controls keep the places of the design, over the picture's edge: the desktop's larger
    // text as far as every caption of the row still fits its button, clear of the focus ring.
    // Where even 13 pixels of the desktop's face are too wide, the designed font.
    QFont font = look.ControlFont();
    for (int pixels = QFontInfo(font).pixelSize(); pixels >= 13; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const bool fits = std::all_of(bottom_.begin(), bottom_.end(), [&](const Built& b) {
            return b.row.kind != FrameRow::Button
                || (metrics.horizontalAdvance(b.widget->property("text").toString()) + 12
                        <= b.widget->width()
                    && metrics.height() + 4 <= b.widget->height());
        });
        if (fits) {
            setFont(font);
            return;
        }
    }
    setFont(platform::ArialFont(13));
}

bool LawWindow::LawWrote(const QWidget* control) const
{
    const QString text = control->property("text").toString();
    if (text.trimmed().isEmpty())
        return false;
    for (const std::vector<Built>* group : { &bottom_, &topLeft_ })
        for (const Built& b : *group)
            if (b.widget == control)
                return text != b.shown;
    return false;
}

void LawWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    RetranslateFrame();
    Retranslate();
    // The readout last: its lines may follow what the law has just set again.
    readouts_.Retranslate();
    courses_.Retranslate();
    description_.Retranslate();
    announcer_.Tell();
}

void LawWindow::SetEnabled(FrameRole role, bool enabled)
{
    for (QPushButton* b : ButtonsWith(role))
        b->setEnabled(enabled);
}

void LawWindow::PrepareOpening()
{
    const int h = height();
    for (const Built& b : bottom_)
        b.widget->move(b.row.left, h - 30);
    paces_.Place();
    if (config_.stackTopLeft) {
        int top = 5;
        for (const Built& b : topLeft_) {
            b.widget->move(b.widget->x(), top);
            top += b.widget->height() + config_.stackGap;
        }
    }
    PlaceTitle();
    recorder_.PlaceMark();
    for (std::vector<Built>* group : { &bottom_, &topLeft_ })
        for (Built& b : *group)
            if (b.row.openText)
                SetText(b, b.row.openText);
    SetEnabled(OpenDisables, false);
    SetEnabled(OpenEnables, true);
    // Left on "Másik törvény" at the last closing, the focus would send Space back to the menu.
    FocusHarmless();
    // A window that draws without a setup (the ruled lines, the needles) starts here.
    pictures_.NoteStreamPlace();
    AfterOpeningReset();
    readouts_.Blank();
    readouts_.Refresh();
    courses_.Blank();
    courses_.Refresh();
    description_.Place();
    announcement_->Place();
    announcer_.Tell();
}

RunController::Run LawWindow::StartRun()
{
    readouts_.Drawn();
    courses_.Drawn();
    if (!runs_.Running())
        recorder_.RunStarting();
    // The k field keeps the focus the disabled start button would pass on along the row.
    return RunController::Run(runs_, ButtonsWith(RunDisables), kField_);
}

void LawWindow::FocusHarmless(QWidget* preferred)
{
    const auto takes = [](QWidget* w) { return w && w->isEnabled() && !w->isHidden(); };
    QWidget* target = takes(preferred) ? preferred : nullptr;
    for (const Built& b : bottom_) {
        if (target)
            break;
        if (b.row.kind == FrameRow::Button && !(b.row.roles & (BackRole | ExitRole | WayOut))
            && takes(b.widget))
            target = b.widget;
    }
    if (!target && takes(kField_))
        target = kField_;
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else if (QWidget* now = focusWidget())
        now->clearFocus();
}

void LawWindow::PlaceTitle()
{
    // Centred, 1.2 times its design width. On a narrow screen (a 1024-pixel projector) the
    // centred title can run into an information panel of the top-left corner: then the title
    // is centred in the room right of the panels, so both stay whole and readable.
    // A translated title longer than the design's gets a box as wide as its text. The desktop's
    // larger text makes the title as large as that room holds, at least as large as designed.
    if (context_.look.DesktopText()) {
        QFont font = context_.look.TitleFont();
        const int designed = platform::ArialFont(21, true).pixelSize();
        for (int pixels = QFontInfo(font).pixelSize(); pixels >= designed; --pixels) {
            font.setPixelSize(pixels);
            title_->setFont(font);
            if (QFontMetrics(font).horizontalAdvance(title_->text()) + 2 <= TitleBox().width())
                break;
        }
    }
    title_->setGeometry(TitleBox());
}

QRect LawWindow::TitleBox() const
{
    const int w = width();
    const int textWidth = title_->fontMetrics().horizontalAdvance(title_->text());
    const int titleWidth = std::max(int(1.2 * config_.titleDesignWidth), textWidth + 2);
    QRect box(int((w - titleWidth) * 0.5), 16, titleWidth, 41);
    const auto textSpan = [&](const QRect& r) {
        const int left = r.left() + (r.width() - textWidth) / 2;
        return QRect(left, r.top(), textWidth, r.height());
    };
    int clear = 0; // right edge of the panels the title text would meet
    for (const Built& b : topLeft_)
        if (b.widget->geometry().intersects(textSpan(box).adjusted(-8, 0, 8, 0)))
            clear = std::max(clear, b.widget->geometry().right() + 1);
    if (clear > 0) {
        const int room = w - clear;
        box = QRect(
            clear + std::max(0, (room - titleWidth) / 2), 16, std::min(titleWidth, room), 41);
    }
    return box;
}

void LawWindow::LeaveForMenu()
{
    // The last frame is the picture as it is now, before the way back resets its texts.
    recorder_.Close();
    if (!runs_.Running()) {
        ResetForBack();
        leaving_ = false;
        done(QDialog::Accepted);
        return;
    }
    // Paused or slowed down, the run would keep the window open: its last steps go at once.
    runs_.Hurry();
    // What the way back resets is shown now; the close follows the run's last step.
    ResetForBack();
    leaving_ = true;
}

void LawWindow::ResetForBack()
{
    for (std::vector<Built>* group : { &bottom_, &topLeft_ })
        for (Built& b : *group)
            if (b.row.backText)
                SetText(b, b.row.backText);
    if (config_.backRevealsK) {
        if (kLabel_) {
            kLabel_->setText(QStringLiteral("k ="));
            kLabel_->setVisible(true);
        }
        if (kField_) {
            kField_->setText(QString::fromUtf8(config_.kDefault));
            kField_->setVisible(true);
        }
    }
    announcer_.Tell();
}

void LawWindow::ExitProgram()
{
    // The application closes the main window, which ends every event loop; a run in progress
    // finishes first, at full speed.
    recorder_.Close();
    runs_.Hurry();
    emit ExitRequested();
}

void LawWindow::Setup()
{
    SetupWith([this] {
        dialog_->OpenedFrom(this);
        // It closes only when "Ábrázolás" has accepted every field.
        platform::ShowModal(dialog_);
        // The keys (Escape, Ctrl+C, Ctrl+S) go to the law window again at once, even where no
        // window manager hands the focus back.
        activateWindow();
        return true;
    });
}

bool LawWindow::SetupFromDialog()
{
    return SetupWith([this] { return dialog_->AcceptIfValid(); });
}

bool LawWindow::SetupWith(const std::function<bool()>& settle)
{
    pictures_.NoteStreamPlace();
    ResetForSetup();
    // Dashes while the dialog is open: nothing of the new settings is drawn yet.
    readouts_.Blank();
    courses_.Blank();
    SetEnabled(SetupEnables, true);
    plot_.ClearPlot();
    if (dialog_ && !settle())
        return false;
    // The area the dialog covered is painted now, before the law draws over it.
    platform::RepaintNow(this);
    ReadSettingsAndDraw();
    readouts_.Drawn();
    readouts_.Refresh();
    courses_.Drawn();
    courses_.Refresh();
    announcer_.Tell();
    return true;
}

bool LawWindow::CheckK(int32_t& k)
{
    if (kField_ && TextToInt(kField_->text(), k) && k >= config_.kMin)
        return true;
    context_.ShowMessage(TableText(config_.kMessage));
    return false;
}

void LawWindow::RepeatAction()
{
    int32_t k = 0;
    if (CheckK(k))
        Repeat(k);
    // What the law wrote after its run (the final counts) is told before the handler returns.
    announcer_.Tell();
}

void LawWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape stops every run in progress, nested ones included; otherwise it does nothing.
        runs_.RequestStop();
        event->accept();
        return;
    }
    if (platform::PressFocusedButton(this, event))
        return;
    // The keyboard's way to the picture's menu, for whoever does not use a mouse.
    if (event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        ShowPictureMenuFromKeyboard();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LawWindow::ShowPictureMenuFromKeyboard()
{
    // In the middle of the picture, above the bottom row.
    const QPoint middle(width() / 2, (height() - 30) / 2);
    pictures_.ShowMenu(mapToGlobal(middle), paces_, readouts_.Action(), courses_.Action());
}

void LawWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ShowPictureMenuFromKeyboard();
        return;
    }
    // On the picture only: the bottom row's controls are not part of it.
    if (event->pos().y() >= height() - 30)
        return;
    pictures_.ShowMenu(event->globalPos(), paces_, readouts_.Action(), courses_.Action());
}

void LawWindow::reject() { }

QString LawWindow::RecordingComment() const
{
    QString comment = pictures_.Origin();
    if (dialog_)
        comment
            += QStringLiteral("\nSettings: ") + dialog_->FieldTexts().join(QStringLiteral("; "));
    if (kField_)
        comment += QStringLiteral("\nk: ") + kField_->text();
    return comment;
}

void LawWindow::setVisible(bool visible)
{
    // Maximised is not honoured without a window manager: take the screen's geometry.
    if (visible && !isVisible()) {
        if (keptSize_.isEmpty())
            platform::FillScreen(this, context_.mainWindow);
        else
            resize(keptSize_);
    }
    QDialog::setVisible(visible);
}

bool LawWindow::event(QEvent* event)
{
    // Whatever a handler changed is painted now: what it changed is told now too (during a run,
    // when its second has come).
    if (event->type() == QEvent::UpdateRequest)
        announcer_.Tell();
    return QDialog::event(event);
}

void LawWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    surface_.Resize(size(), devicePixelRatioF()); // every opening starts white
    PrepareOpening();
}

void LawWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous()) { // minimised is still the same opening
        opened_ = false;
        announcement_->Withdraw();
        recorder_.Close(); // closed some other way than the frame's own
    }
}

void LawWindow::RepaintRunBand()
{
    const int top = title_->geometry().bottom() + 1;
    QRegion region(0, top, width(), height() - 30 - top);
    // The readout at the same pace, in the same paint: it stands partly above the band.
    if (readouts_.On()) {
        readouts_.Refresh();
        region += readouts_.Panel()->geometry();
    }
    // The chart draws the course as it stands whenever it is painted.
    if (courses_.On())
        region += courses_.Panel()->geometry();
    announcer_.Tell();
    repaint(region);
}

void LawWindow::SetLiveView(bool on)
{
    // During a long run the picture grows on the screen. repaint() only paints, it handles no
    // input; it covers the band between the title and the bottom row, where the run draws, so
    // the buttons are not drawn again every time. The window is brought fully up to date when
    // the run returns to the event loop.
    if (on)
        surface_.SetRepaintHook([this] {
            RepaintRunBand();
            // At a slower pace the steps make the frames.
            if (runs_.Pace().Free())
                recorder_.Shown();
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
    // Where the screen's ratio is a fraction, the picture drawn at its resolution, pixel for
    // pixel (the painter keeps to the region to paint).
    const QImage& device = surface_.DeviceImage();
    if (!device.isNull() && device.devicePixelRatio() == painter.device()->devicePixelRatioF()) {
        painter.drawImage(QPoint(0, 0), device);
        return;
    }
    // On a high-density screen each picture pixel becomes a block of device pixels: sharp, not
    // smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(event->rect(), surface_.Image(), event->rect());
}

void LawWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (surface_.Width() != width() || surface_.Height() != height())
        surface_.Resize(size(), devicePixelRatioF());
    description_.Place();
    announcement_->Place();
    courses_.Refresh();
    recorder_.PlaceMark();
}

void LawWindow::closeEvent(QCloseEvent* event)
{
    // Closed by the desktop: the way back to the menu. During a run it waits for the run's end,
    // as "Kilépés" does (Escape ends the run sooner).
    event->ignore();
    LeaveForMenu();
}
