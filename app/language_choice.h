// SPDX-License-Identifier: GPL-3.0-or-later
// The language the user chose ("Nyelv / Language" in the main menu's right-click menu): kept in
// the per-user settings (the program's first remembered state) and taken by every window at once.
#pragma once

#include "common/language.h"

#include <QDialog>
#include <optional>

class QRadioButton;
class QPushButton;

// The stored choice; nothing when none was made or it does not read.
std::optional<Language> StoredLanguage();
void StoreLanguage(Language language);
// The running program changes its language: numbers, locale and texts. Every window is told
// (QEvent::LanguageChange) and sets its texts again.
void SwitchLanguage(LanguageSetting& setting, Language language);

// The small dialog: the two languages, "OK" stores the choice and switches to it, "Mégse" changes
// nothing.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    // `setting`: the program's language, which "OK" changes.
    LanguageDialog(LanguageSetting& setting, QWidget* parent);
    QRadioButton* HungarianChoice;
    QRadioButton* EnglishChoice;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    // The language checked now.
    Language Chosen() const;
    // "OK": stores the choice and switches to it.
    void StoreChoice();

private:
    LanguageSetting& setting_;
};
