// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>

ModalScript::ModalScript()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalScript::Poll);
    timer_.start();
}

ModalScript::~ModalScript() = default;

void ModalScript::OnModal(std::function<void(QWidget*)> action)
{
    actions_.push_back(std::move(action));
}

void ModalScript::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (lastBox_ == box)
            return;
        lastBox_ = box;
        messages_ << box->text();
        box->button(QMessageBox::Ok)->click();
        return;
    }
    if (running_ == modal)
        return; // its action is still running (it may itself show message boxes)
    // A window the test opened with WithModal is driven by the test itself.
    if (modal->property(DrivenByTest).toBool())
        return;
    if (actions_.empty()) {
        unexpected_ << modal->objectName();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        return;
    }
    running_ = modal;
    auto action = std::move(actions_.front());
    actions_.pop_front();
    // Run outside this timer's slot: a timer does not fire again while its slot runs, and the
    // action's own message boxes must be seen and closed by the next polls.
    QTimer::singleShot(
        0, this, [this, action = std::move(action), target = QPointer<QWidget>(modal)] {
            if (target)
                action(target);
            // A dialog that refused its input is still open: the next action may try again. An
            // action may also press the dialog's button from the dialog's own loop (a queued
            // call); until that has run, a poll that comes first must not take the dialog for
            // one with no action left and reject it.
            QMetaObject::invokeMethod(
                this, [this] { running_ = nullptr; }, Qt::QueuedConnection);
        });
}
