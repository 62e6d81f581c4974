// The sample generation window.
#pragma once

#include <QDialog>

class TForm18 : public QDialog {
    Q_OBJECT
public:
    TForm18();
};
