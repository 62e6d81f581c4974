/*
 * A frameless placeholder dialog whose one button accepts and closes it; built with fullScreen
 * set, it fills the screen each time it is shown.
 */
#include "law_stubs.h"

#include "app/platform.h"

#include <QPushButton>

StubWindow::StubWindow(const char* name, const char* title, bool fullScreen)
    : QDialog(nullptr, Qt::FramelessWindowHint)
    , fullScreen_(fullScreen)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromUtf8(title));
    auto* close = new QPushButton(QStringLiteral("Másik törvény"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setGeometry(8, 8, 115, 25);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void StubWindow::showEvent(QShowEvent* event)
{
    // Checked on every show, not only the first.
    if (fullScreen_)
        platform::FillScreen(this);
    QDialog::showEvent(event);
}
