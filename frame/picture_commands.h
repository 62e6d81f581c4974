// SPDX-License-Identifier: GPL-3.0-or-later
// The picture commands of a law window: Ctrl+C and Ctrl+S, the picture's right-click menu, and
// the saved PNG's text that says how to draw the picture again.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

class PaceControls;
struct ProgramContext;
namespace platform {
enum class SaveFault;
}
class QAction;
class QDateTime;
class QPoint;
class QWidget;

class PictureCommands {
public:
    // The actions belong to `window`, whose keys they answer; `context` gives the random
    // stream's place and the folder of saved pictures.
    PictureCommands(QWidget& window, ProgramContext& context);

    // The picture a teacher keeps: the window's off-screen image with the title and the
    // information panels above the bottom row, without that row; in the window's own pixels
    // (on a high-density screen too), so it is exactly what is drawn.
    QImage Picture() const;
    // Ctrl+C and "Kép másolása": the picture onto the clipboard.
    void Copy() const;
    // Ctrl+Shift+C and "Leírás másolása": the picture as Ctrl+C copies it, and with it the
    // description as text.
    void CopyDescription() const;
    // Where the copied description comes from: the picture's, with the readout's lines.
    void SetDescription(std::function<QString()> text) { description_ = std::move(text); }
    // The menu entries again in the language now in use.
    void Retranslate();
    // Ctrl+S and "Kép mentése…": the picture as a PNG file, asked for with a proposed name.
    void Save() const;
    // The picture as saved: with the text chunks that say how to draw it again (PictureKeys).
    QImage WithItsOrigin() const;
    // The proposed file name: the law's title and the date and time, with `suffix`.
    static QString FileName(
        const QString& title, const QDateTime& when, const QString& suffix = QStringLiteral("png"));
    // The save dialog of Ctrl+S, titled `caption`, offering `filter`: in the folder of the last
    // save, proposing the law's title and the time now with `suffix`. Empty when cancelled.
    QString AskPath(const QString& caption, const QString& filter, const QString& suffix) const;
    // A file was saved at `path`: the next save dialog opens in its folder.
    void NoteSaved(const QString& path) const;
    // Why a file was not saved, in the user's words.
    static QString FaultText(platform::SaveFault fault);
    // The saved picture's text (PictureKeys) as lines "Key: value".
    QString Origin() const;
    // Notes the seed and the words drawn so far: where the picture's last setup (or the
    // opening) started in the random stream.
    void NoteStreamPlace();

    QAction* CopyAction() const { return copy_; }
    QAction* SaveAction() const { return save_; }
    QAction* CopyDescriptionAction() const { return copyDescription_; }
    // An entry the menu shows after the picture's own (the recording's).
    void SetRecordAction(QAction* action) { record_ = action; }

    // The picture's right-click menu at `where`: the picture commands, the pace commands, the
    // readout's switch and the course chart's (where the window has one).
    void ShowMenu(const QPoint& where, const PaceControls& pace, QAction* readout,
        QAction* course = nullptr) const;

private:
    QWidget& window_;
    ProgramContext& context_;
    QAction* copy_ = nullptr;
    QAction* save_ = nullptr;
    QAction* copyDescription_ = nullptr;
    QAction* record_ = nullptr;
    std::function<QString()> description_;
    uint32_t setupSeed_ = 0;
    uint64_t setupWordsDrawn_ = 0;
};

// The text keys of a saved picture: the program and its version, the window's title, the seed
// of the random stream, and how many of its words were drawn before the picture's last setup.
// One word each: Qt reads a key with a blank back as part of "Description".
namespace PictureKeys {
inline constexpr const char* Software = "Software";
inline constexpr const char* Title = "Title";
inline constexpr const char* Seed = "Seed";
inline constexpr const char* WordsDrawn = "RandomWordsDrawn";
} // namespace PictureKeys
