// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include "common/vector_state.h"

#include "common/numtext.h"
#include "frame/look.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace platform {
// Every comma becomes the format's decimal character: "0,1667" with a point gives "0.1667"; with a
// comma format the text is unchanged. The source text is read as UTF-8.
QString NumberText(const char* text, NumberFormat numbers)
{
    QString number = QString::fromUtf8(text);
    number.replace(QLatin1Char(','), QLatin1Char(numbers.decimal));
    return number;
}

void ShowMessage(const QString& text)
{
    // The box's parent is the active window, or none when no window is active; its title is the
    // application's display name.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
        QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

void ShowModal(QDialog* window)
{
    // exec blocks in its own event loop; its result is not used.
    window->exec();
}

void ProcessPendingEvents()
{
    QCoreApplication::processEvents();
    ClearUpperVectorState(); // the handlers and paints may have drawn text
}

void WaitForEvents(int64_t ms)
{
    // The timer only wakes the wait up; its timeout goes nowhere.
    QTimer wake;
    wake.setSingleShot(true);
    // The wait is clamped to 0..1000 ms before the cast to int, so a negative or very large value
    // neither wraps nor waits longer than a second: 5000 gives 1000. Any event, the timer's
    // included, ends the wait.
    wake.start(static_cast<int>(std::clamp<int64_t>(ms, 0, 1000)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ClearUpperVectorState();
}

void RepaintNow(QWidget* widget)
{
    // repaint paints before it returns, unlike update, which only schedules a paint.
    widget->repaint();
    ClearUpperVectorState();
}

void SetClipboardUtf8(const QByteArray& text)
{
    // The clipboard takes ownership of the QMimeData, so it is made with new and not deleted here.
    auto* data = new QMimeData;
    // Handing bytes keeps the report in one UTF-8 buffer; the X11 side offers it as UTF8_STRING.
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text);
    // The same bytes go under plain text/plain too, for programs that ask for no charset.
    data->setData(QStringLiteral("text/plain"), text);
    QGuiApplication::clipboard()->setMimeData(data);
}

void SetClipboardImage(const QImage& image, const QString& text)
{
    auto* data = new QMimeData;
    // Beside the picture, for whoever pastes into a text: its description.
    if (!text.isEmpty())
        data->setText(text);
    // The image itself lets Qt offer the platform's types (on X11 also BMP and others); the
    // PNG bytes are given as made here, so every program reads the same file.
    data->setImageData(image);
    // The PNG is encoded into memory through a QBuffer that writes into the byte array.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(data);
}

QString AskSavePath(QWidget* parent, const QString& title, const QString& filter,
    const QString& proposedPath, const QString& suffix)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // Folder and file name are set apart from the proposed path, so the dialog opens in that
    // folder with the name already typed.
    dialog.setDirectory(QFileInfo(proposedPath).absolutePath());
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    // A cancel or an empty selection gives an empty string, which callers take as cancelled;
    // otherwise the first selected file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

SaveFault SavePng(const QImage& image, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? SaveFault::NotCreated
                                                                 : SaveFault::NoFolder;
    if (!image.save(&file, "PNG")) {
        // cancelWriting discards the temporary file, so the target is left as it was.
        file.cancelWriting();
        return SaveFault::NotWritten;
    }
    if (!file.commit())
        return file.error() == QFileDevice::ResourceError ? SaveFault::DiskFull
                                                          : SaveFault::NotRenamed;
    return SaveFault::None;
}

void NameFieldsByTheirLabels(QWidget* window)
{
    // Fields named here are named again (a new language); a name given elsewhere stays.
    static constexpr const char* NamedByLabel = "mirtovaNamedByLabel";
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        // A field whose name came from elsewhere is skipped; a field this function named before is
        // named again, which lets a language change rename it.
        if (!field->accessibleName().isEmpty() && !field->property(NamedByLabel).toBool())
            continue;
        const QRect f = field->geometry();
        QLabel* best = nullptr;
        int bestGap = 0;
        for (QLabel* label : labels) {
            const QRect l = label->geometry();
            // A label counts as on the field's row when its vertical span reaches within 8 px of
            // the field's middle line; blank labels never match.
            if (label->text().trimmed().isEmpty() || l.bottom() < f.center().y() - 8
                || l.top() > f.center().y() + 8)
                continue; // not on the field's row
            // The gap runs from the field's right edge to a label on its right, or from a label's
            // right edge to the field's left. A field starting at x 100 and a label ending at x 95
            // give 5. Overlaps up to 2 px are allowed, and the smallest gap wins, the first found
            // on a tie.
            const int gap = l.left() >= f.right() ? l.left() - f.right() : f.left() - l.right();
            if (gap >= -2 && (!best || gap < bestGap))
                best = label, bestGap = gap;
        }
        if (!best)
            continue;
        QString name = best->text().trimmed();
        // Repeated trailing "=" or ":" are stripped with the spaces before them: "x = :" becomes
        // "x".
        while (name.endsWith(QLatin1Char('=')) || name.endsWith(QLatin1Char(':')))
            name = name.chopped(1).trimmed();
        field->setAccessibleName(name);
        // The mark lets a later call rename this field.
        field->setProperty(NamedByLabel, true);
    }
}

void OpenAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

static QScreen* ScreenOf(QWidget* window)
{
    // A shown window is on the screen that holds its middle (a projector beside the laptop).
    if (window->isVisible())
        if (QScreen* at = QGuiApplication::screenAt(window->frameGeometry().center()))
            return at;
    QScreen* screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The screen a window opened by `opener` (none: the window itself) is to appear on.
static QScreen* ScreenFor(QWidget* window, QWidget* opener)
{
    QScreen* screen = ScreenOf(opener ? opener : window);
    // The screen is set only when it differs from the window's current one.
    if (window->screen() != screen)
        window->setScreen(screen);
    return screen;
}

static QSize OuterSize(QWidget* window)
{
    // The frame size with its decorations is used only for a shown window with a valid frame;
    // before showing, the client size stands in.
    return window->frameSize().isValid() && window->isVisible() ? window->frameSize()
                                                                : window->size();
}

void CentreOnScreen(QWidget* window, QWidget* opener)
{
    const QRect area = ScreenFor(window, opener)->geometry();
    const QSize size = OuterSize(window);
    // The screen's full geometry is used, not its available area: on a screen starting at x 1920
    // and 1280 wide, a 400-wide window goes to x 1920 + 440 = 2360.
    window->move(area.x() + (area.width() - size.width()) / 2,
        area.y() + (area.height() - size.height()) / 2);
}

void CentreOver(QWidget* window, QWidget* over)
{
    const QRect target = over->frameGeometry();
    const QSize size = OuterSize(window);
    const QRect area = ScreenOf(over)->availableGeometry();
    const int x = target.x() + (target.width() - size.width()) / 2;
    const int y = target.y() + (target.height() - size.height()) / 2;
    // A borderless dialog cannot be dragged: it must not hang over the screen's edge.
    window->move(std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width())),
        std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
}

void FillScreen(QWidget* window, QWidget* opener)
{
    // The full screen geometry is used, including any taskbar area.
    window->setGeometry(ScreenFor(window, opener)->geometry());
}

bool PressFocusedButton(QWidget* window, const QKeyEvent* event)
{
    // Other keys return false, so the caller goes on handling them.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    // Focus on something other than a push button, or on a disabled or hidden one, presses
    // nothing.
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

QFont ArialFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // A pixel size keeps the height the same whatever the screen's DPI, which a point size would
    // follow.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void ApplyDialogLook(QWidget* window)
{
    Look::OfDesktop().ApplyToDialog(window);
}
} // namespace platform

bool TextToReal(const QString& text, double& value, NumberFormat numbers)
{
    // Each conversion passes the text through toStdString, as UTF-8, to the std::string version of
    // the same name.
    return TextToReal(text.toStdString(), value, numbers);
}
bool TextToInt(const QString& text, int32_t& value)
{
    return TextToInt(text.toStdString(), value);
}
bool TextToSeed(const QString& text, uint32_t& value)
{
    return TextToSeed(text.toStdString(), value);
}
QString RealToQString(double value, NumberFormat numbers)
{
    return QString::fromStdString(RealToText(value, numbers));
}
QString IntToQString(qint64 value)
{
    return QString::number(value);
}
