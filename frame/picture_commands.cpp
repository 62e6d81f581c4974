// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_commands.h"

#include "frame/pace_controls.h"
#include "frame/platform.h"
#include "frame/program_context.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {
// Where the next picture is saved: the folder of the last save, else the pictures folder.
QString SaveFolder(const QString& lastSaved)
{
    // A non-empty last folder is returned as it is, without checking that it still exists; only a
    // first save falls back to the pictures folder.
    if (!lastSaved.isEmpty())
        return lastSaved;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // If the system gives no pictures location, or it is no existing directory, the home folder is
    // proposed instead.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}
} // namespace

// Turns each SaveFault that SavePng returns into a translated sentence; None falls through to an
// empty string, and Save asks for a text only when there is a fault.
QString PictureCommands::FaultText(platform::SaveFault fault)
{
    using platform::SaveFault;
    switch (fault) {
    case SaveFault::None:
        break;
    case SaveFault::NoFolder:
        return QCoreApplication::translate("LawWindow", "A mappa nem létezik.");
    case SaveFault::NotCreated:
        return QCoreApplication::translate(
            "LawWindow", "A fájl nem hozható létre (nincs írási jog ebben a mappában?).");
    case SaveFault::NotWritten:
        return QCoreApplication::translate("LawWindow", "A kép nem írható ki (megtelt a lemez?).");
    case SaveFault::DiskFull:
        return QCoreApplication::translate("LawWindow", "Megtelt a lemez.");
    case SaveFault::NotRenamed:
        return QCoreApplication::translate(
            "LawWindow", "A fájl nem írható ki (megtelt a lemez, vagy nincs írási jog?).");
    }
    return {};
}

// The three actions are children of the window, so Qt deletes them with it; their lambdas capture
// this, so this object must live as long as the window's actions can fire.
PictureCommands::PictureCommands(QWidget& window, ProgramContext& context)
    : window_(window)
    , context_(context)
{
    // The same two actions for the keys and the right-click menu.
    copy_ = new QAction(&window);
    copy_->setShortcut(QKeySequence::Copy);
    QObject::connect(copy_, &QAction::triggered, &window, [this] { Copy(); });
    save_ = new QAction(&window);
    save_->setShortcut(QKeySequence::Save);
    QObject::connect(save_, &QAction::triggered, &window, [this] { Save(); });
    copyDescription_ = new QAction(&window);
    // Ctrl+Shift+C has no standard key sequence, so it is spelled out.
    copyDescription_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QObject::connect(copyDescription_, &QAction::triggered, &window, [this] { CopyDescription(); });
    // The keys beside the entries, whether or not the desktop shows keys in context menus.
    for (QAction* action : { copy_, save_, copyDescription_ }) {
        action->setShortcutVisibleInContextMenu(true);
        // Added to the window, the shortcut works whenever the window has focus, with no menu
        // open; the right-click menu later shows these same action objects.
        window.addAction(action);
    }
    // The texts are set last, through the same path a language change takes.
    Retranslate();
}

void PictureCommands::Retranslate()
{
    copy_->setText(QCoreApplication::translate("LawWindow", "Kép másolása"));
    save_->setText(QCoreApplication::translate("LawWindow", "Kép mentése…"));
    copyDescription_->setText(QCoreApplication::translate("LawWindow", "Leírás másolása"));
}

// A new menu is built on the stack for each right-click; it only lists actions owned elsewhere, so
// destroying it leaves them intact. The recording entry shows only after SetRecordAction gave a
// non-null action, and the course entry only when one is passed.
void PictureCommands::ShowMenu(
    const QPoint& where, const PaceControls& pace, QAction* readout, QAction* course) const
{
    QMenu menu(&window_);
    menu.setObjectName(QStringLiteral("PictureMenu"));
    menu.addAction(copy_);
    menu.addAction(save_);
    menu.addAction(copyDescription_);
    if (record_)
        menu.addAction(record_);
    menu.addSeparator();
    pace.AddTo(menu);
    menu.addSeparator();
    menu.addAction(readout);
    if (course)
        menu.addAction(course);
    // exec blocks until the menu closes; a chosen entry fires its action's triggered signal.
    menu.exec(where);
}

QImage PictureCommands::Picture() const
{
    // Rendered as the window paints itself, in the window's pixels whatever the screen's
    // density: the image, the title and the panels, down to the bottom row.
    const int width = window_.width();
    // The bottom 30 pixels are left out; max keeps at least one row when the window is 30 px tall
    // or less. An 800 by 600 window gives an 800 by 570 picture.
    const int rows = std::max(1, window_.height() - 30);
    QImage picture(width, rows, QImage::Format_RGB32);
    // A ratio of 1 makes one image pixel per window pixel, so on a 2x screen the picture is still
    // width by rows, not twice that.
    picture.setDevicePixelRatio(1);
    // The white fill stands wherever the widgets paint nothing.
    picture.fill(Qt::white);
    // The region limits the render to the rows kept.
    window_.render(&picture, QPoint(), QRegion(0, 0, width, rows));
    return picture;
}

void PictureCommands::Copy() const
{
    platform::SetClipboardImage(Picture());
}

void PictureCommands::CopyDescription() const
{
    // Without SetDescription, description_ is empty and an empty text is passed, which
    // SetClipboardImage leaves off, so Ctrl+Shift+C then copies the same data as Ctrl+C.
    platform::SetClipboardImage(Picture(), description_ ? description_() : QString());
}

QString PictureCommands::FileName(
    const QString& title, const QDateTime& when, const QString& suffix)
{
    // The time uses hyphens, not colons, and the trailing dot joins the suffix. The replacement
    // below covers the whole name, so a title "x/y" turns into "x-y" before the time stamp and
    // ".png".
    QString name = title + when.toString(QStringLiteral(" yyyy-MM-dd HH-mm-ss.")) + suffix;
    // Characters that some file systems (a teacher's USB stick) refuse.
    for (QChar c : QStringLiteral("/\\:*?\"<>|"))
        name.replace(c, QLatin1Char('-'));
    return name;
}

void PictureCommands::NoteStreamPlace()
{
    // These values, not the stream's place at save time, go into every later save and Origin, so a
    // picture saved after a run still records where its setup began.
    setupSeed_ = context_.random.Seed();
    setupWordsDrawn_ = context_.random.WordsDrawn();
}

namespace {
// The picture's origin, key by key.
using OriginKeys = std::array<std::pair<const char*, QString>, 4>;
// The four pairs are built on each call in a fixed order, with the title read at that moment;
// WithItsOrigin and Origin both read them, so the PNG text and the listed lines agree.
OriginKeys OriginOf(const QWidget& window, uint32_t seed, uint64_t wordsDrawn)
{
    return { { { PictureKeys::Software, QStringLiteral("Mirtova " MIRTOVA_VERSION) },
        { PictureKeys::Title, window.windowTitle() }, { PictureKeys::Seed, QString::number(seed) },
        { PictureKeys::WordsDrawn, QString::number(wordsDrawn) } } };
}
} // namespace

QImage PictureCommands::WithItsOrigin() const
{
    // Each pair becomes a text entry of the image, which the PNG writer stores in the file.
    QImage picture = Picture();
    for (const auto& [key, value] : OriginOf(window_, setupSeed_, setupWordsDrawn_))
        picture.setText(QString::fromLatin1(key), value);
    return picture;
}

QString PictureCommands::Origin() const
{
    // Gives lines such as "Seed: 42", joined by newlines with no newline after the last.
    QStringList lines;
    for (const auto& [key, value] : OriginOf(window_, setupSeed_, setupWordsDrawn_))
        lines << QString::fromLatin1(key) + QStringLiteral(": ") + value;
    return lines.join(QLatin1Char('\n'));
}

QString PictureCommands::AskPath(
    const QString& caption, const QString& filter, const QString& suffix) const
{
    // The proposed name carries the current time to the second, so saves a few seconds apart are
    // proposed different names.
    const QString proposed
        = QDir(SaveFolder(context_.saveFolder))
              .filePath(FileName(window_.windowTitle(), QDateTime::currentDateTime(), suffix));
    return platform::AskSavePath(&window_, caption, filter, proposed, suffix);
}

void PictureCommands::NoteSaved(const QString& path) const
{
    // Called from Save only after SavePng reported no fault, so a failed save does not move the
    // folder the next dialog opens in.
    context_.saveFolder = QFileInfo(path).absolutePath();
}

void PictureCommands::Save() const
{
    // The picture is taken when asked, so it is the one the teacher sees now, even if the
    // dialog stays open a while.
    const QImage picture = WithItsOrigin();
    const QString path = AskPath(QCoreApplication::translate("LawWindow", "Kép mentése"),
        QCoreApplication::translate("LawWindow", "PNG-kép (*.png)"), QStringLiteral("png"));
    // An empty path means the dialog was cancelled: nothing is written and the remembered folder
    // stays.
    if (path.isEmpty())
        return;
    // On a fault the message shows the path with native separators and the fault's sentence, and
    // returns before NoteSaved.
    if (const platform::SaveFault fault = platform::SavePng(picture, path);
        fault != platform::SaveFault::None) {
        platform::ShowMessage(
            QCoreApplication::translate("LawWindow", "A kép mentése nem sikerült:\n%1\n%2")
                .arg(QDir::toNativeSeparators(path), FaultText(fault)));
        return;
    }
    NoteSaved(path);
}
