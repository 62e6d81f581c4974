// SPDX-License-Identifier: GPL-3.0-or-later
// The frame shared by the nine law windows: a borderless white window filling the screen with
// the law's title, a bottom row of controls, the picture between them, the way back to the menu,
// the way out, the setup skeleton behind "Beállítás" and the "k =" field. The picture commands,
// the pace controls and the readout panel are members of their own (Pictures(), Paces(),
// Readouts()).
//
// A law window is a LawWindow whose constructor describes its frame in a LawFrameConfig and
// hands it to BuildFrame. Every row names the member it fills and what the control is for, so
// nothing is found again by its name. The law fills the hooks:
//   ResetForSetup()        step 1 of "Beállítás": the law's counters, flags and texts
//   ReadSettingsAndDraw()  step 5: read the dialog's accepted settings, set the world, draw
//   Repeat(k)              the repeat action, after the k field has passed CheckK
//   AfterOpeningReset()    extra work of the opening (the Buffon window: counters, world, ruled
//   lines)
//   ReadoutLines()         the lines of the readout panel, from the law's core
//   DescriptionOfPicture() what the picture shows, in words, from the law's core
//   CourseChart()          the course of the run for the chart, from the law's core
//   Retranslate()          the texts the law sets itself, again from its state, when the
//                          language changes (the frame's own texts are set again before it)
#pragma once

#include "common/canvas.h"
#include "common/plot_frame.h"
#include "common/readout.h"
#include "frame/announcer.h"
#include "frame/course_panel.h"
#include "frame/pace_controls.h"
#include "frame/picture_commands.h"
#include "frame/picture_description.h"
#include "frame/readout_panel.h"
#include "frame/run_controller.h"
#include "frame/run_recorder.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class SettingsDialog;
struct ProgramContext;

// What a control of the frame is for. A button may have several roles.
enum FrameRole : unsigned {
    NoRole = 0,
    SetupRole = 1u << 0, // "Beállítás": the setup skeleton
    RepeatRole = 1u << 1, // the repeat action that reads k
    BackRole = 1u << 2, // "Másik törvény"
    ExitRole = 1u << 3, // "Kilépés"
    OpenDisables = 1u << 4, // disabled by the opening reset
    OpenEnables = 1u << 5, // enabled by the opening reset
    SetupEnables = 1u << 6, // enabled at step 2 of "Beállítás"
    RunDisables = 1u << 7, // disabled while a long run goes on
    // A way back or out that is not the frame's own ("Másik törvény" of the series windows):
    // like BackRole and ExitRole, never left holding the focus by the frame.
    WayOut = 1u << 8,
};

// One control of the bottom row or of the information group in the top-left corner, bound to
// the window's member that points at it.
struct FrameRow {
    enum Kind { Button, KLabel, KField, Panel, Label };

    static FrameRow MakeButton(QPushButton*& member, const char* name, const char* caption,
        int left, unsigned roles = NoRole);
    // The "k =" label: a white panel, 40 x 25, caption right-aligned.
    static FrameRow MakeKLabel(QLabel*& member, const char* name, int left);
    // The k field, 65 x 25, holding `kDefault` when the window is created.
    static FrameRow MakeKField(QLineEdit*& member, const char* name, int left);
    // An information panel: white, no bevel, caption left-aligned.
    static FrameRow MakePanel(QLabel*& member, const char* name, const char* caption, int left,
        int width, int top = 0, int height = 25);
    // A plain label sized to its caption.
    static FrameRow MakeLabel(
        QLabel*& member, const char* name, const char* caption, int left, int top = 0);

    // The text the opening reset and "Másik törvény" write into the control (null: untouched).
    FrameRow OpenText(const char* text) &&;
    FrameRow BackText(const char* text) &&;

    Kind kind = Button;
    std::function<void(QWidget*)> bind; // stores the built control in the window's member
    const char* name = "";
    const char* caption = "";
    int left = 0;
    int width = 0;
    int top = 0; // the top-left group only (the bottom row's top comes from the layout)
    int height = 25;
    unsigned roles = NoRole;
    const char* openText = nullptr;
    const char* backText = nullptr;
};

// The texts of a config (the title, the rows' captions and texts, the k message) are marked
// QT_TR_NOOP in the class that writes them and translated where shown: in the context of the
// window's class, else of the nearest class it derives from whose table has the text (the rows
// that LargeNumbersWindow or SeriesWindow add, the captions LawWindow supplies).
struct LawFrameConfig {
    const char* name = ""; // object name, "BernoulliWindow"
    // The window's class, where the lookup of the texts starts; null: the class of the window
    // as BuildFrame runs (from the window's own constructor).
    const QMetaObject* textsOf = nullptr;
    const char* title = ""; // caption of the title panel and the window title
    int titleDesignWidth = 0;
    bool stayOnTop = false;
    std::vector<FrameRow> bottomRow;
    // Controls near the top-left corner; with a stack they are placed one under the other from
    // the top 5, `stackGap` pixels apart.
    std::vector<FrameRow> topLeft;
    bool stackTopLeft = false;
    int stackGap = 0;

    // The k field's default text, smallest accepted value and message.
    const char* kDefault = nullptr;
    int32_t kMin = 1;
    const char* kMessage = nullptr;
    // "Másik törvény" shows the k label (with "k =") and the k field again, with kDefault.
    bool backRevealsK = false;

    PlotFamily family;
    // Where the course chart stands; None: the window has none.
    CourseCorner courseCorner = CourseCorner::None;
};

class LawWindow : public QDialog {
    Q_OBJECT
public:
    // `context`: what the program's windows share (the random stream, the language, the world,
    // the pace, the readout choice); it outlives the window.
    explicit LawWindow(ProgramContext& context);
    ~LawWindow() override;

    ProgramContext& Context() const { return context_; }
    // The number format of the language now in use.
    const NumberFormat& Numbers() const;
    // The captions and the k message that several law windows share, supplied by the frame.
    // The context is named: lupdate reads the enum with a base type above as a class, and would
    // give QT_TR_NOOP here the context of the struct before.
    static constexpr const char* SetupCaption = QT_TRANSLATE_NOOP("LawWindow", "Beállítás");
    static constexpr const char* BackCaption = QT_TRANSLATE_NOOP("LawWindow", "Másik törvény");
    static constexpr const char* ExitCaption = QT_TRANSLATE_NOOP("LawWindow", "Kilépés");
    static constexpr const char* PositiveKMessage
        = QT_TRANSLATE_NOOP("LawWindow", "A k értéke pozitív egész!");

    // The activation handler: frame layout and opening reset. Runs once per opening, on its
    // first show (not again when the settings dialog closes or the window is activated again).
    void PrepareOpening();
    // "Másik törvény" and the desktop's close: the window's resets at once, then the window
    // closes and the menu returns; during a run the close waits for the last run to end (its
    // remaining steps go at full speed).
    void LeaveForMenu();
    // Whether the window is to close when the runs in progress have ended.
    bool Leaving() const { return leaving_; }
    // "Kilépés": asks the program to end (ExitRequested).
    void ExitProgram();
    // "Beállítás": reset, enable, clear, the dialog modally, the covered area repainted at
    // once, then the law reads the dialog and draws.
    void Setup();
    // "Beállítás" with the dialog's fields as they stand, the dialog not shown (a picture made
    // from the command line): its checks run as "Ábrázolás" runs them, and the law reads and
    // draws only when they all pass. Whether they passed.
    bool SetupFromDialog();
    // The window takes `size` when it is shown instead of its screen's (a picture made from the
    // command line at a size of its own); empty: the screen's.
    void KeepSize(QSize size) { keptSize_ = size; }
    // Reads the k field; on a failed conversion or a k below the smallest value shows the
    // window's message and returns false.
    bool CheckK(int32_t& k);
    // The repeat action's button: the k check, then Repeat(k).
    void RepeatAction();

    // Ctrl+C, Ctrl+S and the picture's right-click menu.
    PictureCommands& Pictures() { return pictures_; }
    // The pace's keys, menu entries and panel.
    PaceControls& Paces() { return paces_; }
    // The readout ("Mérőszámok").
    ReadoutPanel& Readouts() { return readouts_; }
    // The course chart ("Menet").
    CoursePanel& Courses() { return courses_; }
    // The picture in words ("Ábra" in the accessibility tree).
    PictureDescription& Description() { return description_; }
    // What a screen reader is told, and the object that speaks a run's news.
    Announcer& Announcements() { return announcer_; }
    AnnouncementObject* Announcement() const { return announcement_; }
    // Recording the runs as an animation ("Futás rögzítése…"; Start and Stop need no dialog).
    RunRecorder& Recorder() { return recorder_; }

    DrawingSurface& Surface() { return surface_; }
    PlotFrame& Plot() { return plot_; }
    RunController& Runs() { return runs_; }
    // Whether long runs repaint the picture as it grows (on from the start).
    void SetLiveView(bool on);

    QLineEdit* KField() const { return kField_; }
    QLabel* TitlePanel() const { return title_; }

    void reject() override; // Escape does not leave a law window
    // Shift+F10 and the Menu key: the picture's right-click menu, in the middle of the picture.
    void ShowPictureMenuFromKeyboard();

signals:
    // "Kilépés": the program is to end. The application connects it to closing the main window;
    // a run in progress completes first.
    void ExitRequested();

protected:
    // Builds the controls the config describes and binds them to their members; called once by
    // the window's constructor.
    void BuildFrame(LawFrameConfig config);
    // The dialog "Beállítás" shows; set when the windows are created.
    void UseSettingsDialog(SettingsDialog& dialog) { dialog_ = &dialog; }
    // The buttons with a role, in the row's order.
    std::vector<QPushButton*> ButtonsWith(FrameRole role) const;
    // Starts a long run with the buttons the frame marks as disabled during runs.
    RunController::Run StartRun();
    // Puts the focus on `preferred` where it can take it, else on the first enabled button of
    // the row that is no way back or out, else on the k field: where a control that disables
    // itself would otherwise pass it on along the row, to "Másik törvény" or "Kilépés", and
    // Space would leave the window or end the program.
    void FocusHarmless(QWidget* preferred = nullptr);
    // Whether the law has written into a control of the frame's table since the frame last
    // did, and left something there: what the law's Retranslate sets again.
    bool LawWrote(const QWidget* control) const;

    virtual void ResetForSetup() { }
    virtual void ReadSettingsAndDraw() { }
    virtual void Repeat(int32_t k) { (void)k; }
    virtual void AfterOpeningReset() { }
    // A run waits for its pace: the law brings the counters it shows up to the step just drawn
    // (at full speed they follow at the live view's pace).
    virtual void ShowProgress() { }
    // The law's readout lines, from its core (none: no panel).
    virtual Readout ReadoutLines() const { return {}; }
    // What the picture shows now, in a sentence or two, from the law's core.
    virtual QString DescriptionOfPicture() const { return {}; }
    // The run's course since the setup, from the law's core (for a window with a chart).
    virtual CourseView CourseChart() const { return {}; }
    virtual void Retranslate() { }

    void setVisible(bool visible) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Built {
        FrameRow row;
        QWidget* widget;
        // The table text the frame last wrote into the control, and what it showed: set again
        // on a change of language unless the law has written over it since.
        const char* source = nullptr;
        QString shown;
    };
    QWidget* Build(const FrameRow& row);
    // A text of the config in the language now in use (see LawFrameConfig).
    QString TableText(const char* source) const;
    void SetText(Built& control, const char* text) const;
    // The frame's own texts again in the language now in use.
    void RetranslateFrame();
    // The window's font: the look's, and with the desktop's larger text no larger than lets the
    // bottom row's captions fit.
    void FitFont();
    void SetEnabled(FrameRole role, bool enabled);
    // The setup skeleton around `settle`, which brings the dialog's accepted settings (false:
    // none, the law draws nothing).
    bool SetupWith(const std::function<bool()>& settle);
    void PlaceTitle();
    // Where the title goes with the font it has now.
    QRect TitleBox() const;
    void ResetForBack();
    // Where the bottom row's last control ends.
    int RowEnd() const;
    // Where the controls of the top-left corner end, downwards.
    int TopLeftBottom() const;
    // The band a run draws in (and the readout) painted now.
    void RepaintRunBand();
    // What a recording's file says about its picture: where it came from and the settings.
    QString RecordingComment() const;

    ProgramContext& context_;
    LawFrameConfig config_;
    std::vector<Built> bottom_, topLeft_;
    DrawingSurface surface_;
    PlotFrame plot_;
    RunController runs_;
    SettingsDialog* dialog_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* kLabel_ = nullptr;
    QLineEdit* kField_ = nullptr;
    PictureCommands pictures_;
    ReadoutPanel readouts_;
    CoursePanel courses_;
    PictureDescription description_;
    PaceControls paces_;
    AnnouncementObject* announcement_ = nullptr;
    Announcer announcer_;
    QSize keptSize_; // empty: the window fills its screen
    RunRecorder recorder_;
    bool opened_ = false; // the opening has run for the current opening
    bool leaving_ = false; // LeaveForMenu during a run: close when the runs have ended
};
