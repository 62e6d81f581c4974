// SPDX-License-Identifier: GPL-3.0-or-later
// "Véletlen mag…": shows the seed the random stream runs on and takes a new one. The stream
// itself is left to the caller, which restarts it from Accepted() when the dialog was accepted.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class SeedDialog : public QDialog {
    Q_OBJECT
public:
    // `current` is shown, and stands in the field ready to be typed over.
    SeedDialog(uint32_t current, QWidget* parent);

    QLabel* CurrentSeedLabel; // "Jelenlegi mag: …"
    QLineEdit* SeedField; // "Új mag:"
    QPushButton* OkButton; // "OK": closes only with a good seed
    QPushButton* CancelButton; // "Mégse": changes nothing

    // The field's check: the seed, or its message shown and nothing.
    std::optional<uint32_t> Check();
    // The seed of the "OK" that passed the check.
    uint32_t Accepted() const { return accepted_; }

    // "OK": the check, and the dialog closes when it passes.
    void AcceptIfValid();

protected:
    void showEvent(QShowEvent* event) override;

private:
    uint32_t accepted_ = 0;
};

// The message a seed that does not read gets.
inline constexpr const char* SeedMessage = QT_TRANSLATE_NOOP(
    "SeedDialog", "A véletlen mag 0 és 4294967295 közötti egész szám, csak számjegyekkel!");
