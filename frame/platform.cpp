#include "platform.h"

#include "common/vector_state.h"

#include "common/numtext.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QUrl>

namespace platform {
void ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
        QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

void ShowModal(QDialog* window)
{
    window->exec();
}

void ProcessPendingEvents()
{
    QCoreApplication::processEvents();
    ClearUpperVectorState(); // the handlers and paints may have drawn text
}

void RepaintNow(QWidget* widget)
{
    widget->repaint();
    ClearUpperVectorState();
}

void SetClipboardUtf8(const QByteArray& text)
{
    auto* data = new QMimeData;
    // Handing bytes keeps the report in one UTF-8 buffer; the X11 side offers it as UTF8_STRING.
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text);
    data->setData(QStringLiteral("text/plain"), text);
    QGuiApplication::clipboard()->setMimeData(data);
}

void OpenAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

static QScreen* ScreenOf(QWidget* window)
{
    QScreen* screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

void CentreOnScreen(QWidget* window)
{
    const QRect area = ScreenOf(window)->geometry();
    const QSize size = window->frameSize().isValid() && window->isVisible() ? window->frameSize()
                                                                            : window->size();
    window->move(area.x() + (area.width() - size.width()) / 2,
        area.y() + (area.height() - size.height()) / 2);
}

void FillScreen(QWidget* window)
{
    window->setGeometry(ScreenOf(window)->geometry());
}

QFont ArialFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void ApplyDialogLook(QWidget* window)
{
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(232, 232, 231));
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    window->setPalette(pal);
    window->setFont(ArialFont(13));
}
} // namespace platform

bool TextToReal(const QString& text, double& value)
{
    return TextToReal(text.toStdString(), value);
}
bool TextToInt(const QString& text, int32_t& value)
{
    return TextToInt(text.toStdString(), value);
}
QString RealToQString(double value)
{
    return QString::fromStdString(RealToText(value));
}
QString IntToQString(qint64 value)
{
    return QString::number(value);
}
