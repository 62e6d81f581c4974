// The frame shared by the nine law windows: a borderless white window filling the screen with
// the law's title, a bottom row of controls, the picture between them, the way back to the menu,
// the way out, the setup skeleton behind "Beállítás" and the "k =" field.
//
// A law window is a LawWindow configured by a LawFrameConfig table; the law fills the hooks:
//   ResetForSetup()        step 1 of "Beállítás": the law's counters, flags and texts
//   ReadSettingsAndDraw()  step 5: convert the dialog's fields, set the world, draw
//   Repeat(k)              the repeat action, after the k field has passed CheckK
//   AfterOpeningReset()    extra work of the opening (Form12: counters, world, ruled lines)
#pragma once

#include "common/canvas.h"
#include "common/plot_frame.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

// One control of the bottom row or of the information group in the top-left corner.
struct FrameControl {
    enum Kind { Button, KLabel, KField, Panel, Label };
    Kind kind;
    const char* name;
    const char* caption; // design caption, UTF-8
    int left;
    int width = 0; // panels; buttons are 115, the k label 40, the k field 65 wide
    int top = 0; // the top-left group only (the bottom row's top comes from the layout)
    int height = 25;
};

struct TextReset {
    const char* control;
    const char* text;
};

struct LawFrameConfig {
    const char* name; // object name, "Form2"
    const char* title; // caption of the title panel Panel1 and the window title
    int titleDesignWidth;
    bool stayOnTop = false;
    std::vector<FrameControl> bottomRow;
    // Controls near the top-left corner; with a stack they are placed one under the other from
    // the top 5, `stackGap` pixels apart.
    std::vector<FrameControl> topLeft;
    bool stackTopLeft = false;
    int stackGap = 0;

    // The k field (Edit1); no field when kDefault is null.
    const char* kDefault = nullptr;
    int32_t kMin = 1;
    const char* kMessage = nullptr;

    // Buttons by role; null when the window has none.
    const char* setupButton = nullptr;
    QDialog* (*settingsDialog)() = nullptr; // the window's settings dialog (a global)
    const char* repeatButton = nullptr;
    const char* backButton = nullptr;
    const char* exitButton = nullptr;

    // The opening reset run by kezdet.
    std::vector<TextReset> openTexts;
    std::vector<const char*> openDisable;
    std::vector<const char*> openEnable;
    // Step 2 of "Beállítás": the action buttons enabled before the dialog shows.
    std::vector<const char*> setupEnable;
    // What "Másik törvény" resets before closing; `backRevealsK` shows the k label (with "k =")
    // and the k field again.
    std::vector<TextReset> backTexts;
    bool backRevealsK = false;

    PlotFamily family;
};

class LawWindow : public QDialog {
    Q_OBJECT
public:
    explicit LawWindow(const LawFrameConfig& config);
    ~LawWindow() override;

    const LawFrameConfig& Config() const { return config_; }

    // The activation handler: frame layout and opening reset. Runs once per opening, on its
    // first show (not again when the settings dialog closes or the window is activated again).
    void kezdet();
    // "Másik törvény": the window's resets, then the window closes and the menu returns.
    void BackToMenu();
    // "Kilépés": asks the main window to close, which ends the program.
    void ExitProgram();
    // "Beállítás": reset, enable, clear, the dialog modally, the covered area repainted at
    // once, then the law reads the dialog and draws.
    void Setup();
    // Reads the k field; on a failed conversion or a k below the smallest value shows the
    // window's message and returns false.
    bool CheckK(int32_t& k);
    // The repeat action's button: the k check, then Repeat(k).
    void RepeatAction();

    DrawingSurface& Surface() { return surface_; }
    // Whether long runs repaint the picture as it grows (on from the start).
    void SetLiveView(bool on);
    PlotFrame& Plot() { return plot_; }

    // The controls the frame built, by name.
    QPushButton* ButtonNamed(const char* name) const;
    QLabel* PanelNamed(const char* name) const;
    QLineEdit* KField() const { return kField_; }
    QLabel* TitlePanel() const { return title_; }

    void reject() override; // Escape does not leave a law window

protected:
    virtual void ResetForSetup() { }
    virtual void ReadSettingsAndDraw() { }
    virtual void Repeat(int32_t k) { (void)k; }
    virtual void AfterOpeningReset() { }

    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetText(const char* control, const char* text);
    void SetEnabled(const std::vector<const char*>& buttons, bool enabled);
    QWidget* Build(const FrameControl& control);

    LawFrameConfig config_;
    DrawingSurface surface_;
    PlotFrame plot_;
    QLabel* title_ = nullptr;
    QLineEdit* kField_ = nullptr;
    bool opened_ = false; // kezdet has run for the current opening
};
