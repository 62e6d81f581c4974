// SPDX-License-Identifier: GPL-3.0-or-later
// The language the user chose ("Nyelv / Language" in the main menu's right-click menu): kept in
// the per-user settings (the program's first remembered state) and used from the next start.
#pragma once

#include "common/language.h"

#include <QDialog>
#include <optional>

class QRadioButton;
class QPushButton;

// The stored choice; nothing when none was made or it does not read.
std::optional<Language> StoredLanguage();
void StoreLanguage(Language language);

// The small dialog: the two languages, "OK" stores the choice and says it applies at the next
// start (in both languages), "Mégse" changes nothing.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent);
    QRadioButton* HungarianChoice;
    QRadioButton* EnglishChoice;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    // The language checked now.
    Language Chosen() const;
    // "OK": stores the choice and tells when it applies.
    void StoreChoice();
};
