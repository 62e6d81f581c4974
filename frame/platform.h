// SPDX-License-Identifier: GPL-3.0-or-later
// The thin layer between the windows and the desktop: modal showing, message boxes,
// event processing, immediate repaint, the clipboard and opening an address.
#pragma once

#include "common/numtext.h"

#include <QByteArray>
#include <QFont>
#include <QString>
#include <cstdint>

class QDialog;
class QImage;
class QKeyEvent;
class QWidget;

namespace platform {
// A number written in the source with the decimal comma ("0,1667"), in the number format.
QString NumberText(const char* text, NumberFormat numbers);
// Modal message box with one OK button; returns when it is closed.
void ShowMessage(const QString& text);
// Shows a window modally and returns when it closes.
void ShowModal(QDialog* window);
// Handles pending window events once (the points where a long run lets the user in).
void ProcessPendingEvents();
// Handles the window system's events, waiting for them up to `ms` milliseconds when none are
// pending (a run held by its pace stays responsive without spinning).
void WaitForEvents(int64_t ms);
// Carries out the widget's pending repaint at once, without handling input.
void RepaintNow(QWidget* widget);
// Puts UTF-8 text on the system clipboard; the bytes are shared, not copied.
void SetClipboardUtf8(const QByteArray& text);
// Puts a picture on the system clipboard as PNG and as the platform's own image type, so office
// programs and image editors paste it; with `text`, also as plain text.
void SetClipboardImage(const QImage& image, const QString& text = {});
// Asks where to save a picture, in a file dialog titled `title` that offers the files `filter`
// names, proposing `proposedPath`; a name typed without a suffix gets `suffix`. Empty when the
// user cancels.
QString AskSavePath(QWidget* parent, const QString& title, const QString& filter,
    const QString& proposedPath, const QString& suffix = QStringLiteral("png"));
// Why a picture was not saved: the folder is missing, the file cannot be created there, the
// image cannot be written into it, the disk is full, or the finished file cannot take its name.
enum class SaveFault { None, NoFolder, NotCreated, NotWritten, DiskFull, NotRenamed };
// Writes a picture as PNG through a temporary file renamed at the end, so a failed save leaves
// no half-written file; the caller words the fault for the user.
SaveFault SavePng(const QImage& image, const QString& path);
// Gives every text field of `window` that has no accessible name the caption of the label
// standing beside it on the same row (without a trailing "=" or ":"); again after the labels
// changed their language.
void NameFieldsByTheirLabels(QWidget* window);
// Asks the desktop to open an address with its default handler; the result is not looked at.
void OpenAddress(const QString& address);
// Places a window in the middle of the screen that holds `opener`, the main window (null: the
// window itself): with a projector beside the laptop, the dialogs appear where the program is
// shown. No window manager needed.
void CentreOnScreen(QWidget* window, QWidget* opener);
// Places a window with its centre over the centre of `over`, moved only as far as it takes to
// stand whole on the screen `over` is on.
void CentreOver(QWidget* window, QWidget* over);
// Makes a window fill the screen that holds `opener`, the main window (null: the window itself);
// maximised is not honoured without a window manager.
void FillScreen(QWidget* window, QWidget* opener);
// Return and Enter on a window whose buttons leave them alone (they are no default buttons, so
// Enter in a field presses none): the focused push button is pressed, as Space would. True when
// it was.
bool PressFocusedButton(QWidget* window, const QKeyEvent* event);
// Arial of the given pixel height (Liberation Sans stands in for it on Debian).
QFont ArialFont(int pixels, bool bold = false);
// The look of the menu, the dialogs and the sample window: light grey, black Arial 13 px, or
// the desktop's colours and font where it asks for high contrast or larger text (Look).
void ApplyDialogLook(QWidget* window);
} // namespace platform

// The program's text conversions for field texts.
bool TextToReal(const QString& text, double& value, NumberFormat numbers);
bool TextToInt(const QString& text, int32_t& value);
bool TextToSeed(const QString& text, uint32_t& value);
QString RealToQString(double value, NumberFormat numbers);
QString IntToQString(qint64 value);
