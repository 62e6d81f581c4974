#pragma once

#include <QDialog>

// A law window or dialog whose content is not built yet: it opens and closes.
class StubWindow : public QDialog {
    Q_OBJECT
public:
    StubWindow(const char* name, const char* title, bool fullScreen);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool fullScreen_;
};
