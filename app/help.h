// SPDX-License-Identifier: GPL-3.0-or-later
// The description document in the current language: "Leírás" in the menu and F1 in every
// window of the program.
#pragma once

class LanguageSetting;
class QObject;

// Hands the address of the description in the current language to the desktop; a missing PDF
// is reported in a message.
void OpenDescription(const LanguageSetting& language);

// Makes F1 open the description in every window of the program, modal ones included.
// Returns the filter, owned by the application.
QObject* InstallHelpKey(const LanguageSetting& language);
