// SPDX-License-Identifier: GPL-3.0-or-later
// Drives code that shows modal windows: every message box is recorded and closed with OK,
// every other modal window gets the next scripted action (except the windows the test drives
// itself, which WithModal marks with the property DrivenByTest). Used by the headless window
// tests.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

// The property that marks a modal window as driven by the test, not by the script.
inline constexpr const char* DrivenByTest = "drivenByTest";

class ModalScript : public QObject {
    Q_OBJECT
public:
    ModalScript();
    ~ModalScript() override;

    // The next modal window that is not a message box is handed to `action`; the action must
    // close it (for a settings dialog: fill the fields and press its button).
    void OnModal(std::function<void(QWidget*)> action);
    // Texts of the message boxes seen so far, in order.
    QStringList Messages() const { return messages_; }
    void ClearMessages() { messages_.clear(); }
    // Scripted actions not yet used; a test asserts this is 0 so a missed dialog fails.
    int PendingActions() const { return static_cast<int>(actions_.size()); }
    // Modal windows that appeared with no action scripted; they are closed (reject) so the
    // test fails instead of hanging.
    QStringList Unexpected() const { return unexpected_; }

private:
    void Poll();

    QTimer timer_;
    std::deque<std::function<void(QWidget*)>> actions_;
    QStringList messages_;
    QStringList unexpected_;
    QPointer<QWidget> lastBox_; // the message box already answered
    QPointer<QWidget> running_; // the modal window whose action is running
};
