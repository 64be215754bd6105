#pragma once

#include "child_window.h"

class QLabel;

// The directions: how the game is played.
class frmHelp1 : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmHelp1(QWidget *parent = nullptr);

    void load() override;
    QList<QAction *> menuActions() const override { return {mnuExit}; }
    // The directions themselves, read as the screen opens: nothing on it takes the focus.
    QString summary() const override;

private:
    QLabel *Label1;
    QAction *mnuExit;
};
