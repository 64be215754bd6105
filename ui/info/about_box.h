// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "child_window.h"
#include "info_services.h"
#include "program_hooks.h"

class LinkLabel;
class PictureBox;
class QLabel;
class QPushButton;

// The About box: the program's title and version, the maker, a distribution notice and a
// link to the maker's home page; "OK" goes back to the welcome screen, "System Info..."
// starts the system's information tool. The one child that does not fill the frame.
class AboutBox : public ChildWindow
{
    Q_OBJECT

public:
    AboutBox(ProgramHooks hooks, const InfoServices &services, QWidget *parent = nullptr);

    void load() override;
    bool opensMaximised() const override { return false; }
    QSize sizeHint() const override;

Q_SIGNALS:
    // The box shows over the frame's empty workspace, without the welcome screen.
    void welcomeScreenCloseRequested();
    // "OK": the box goes and the welcome screen comes back.
    void exitRequested();
    void welcomeScreenRequested();

protected:
    void showEvent(QShowEvent *event) override;
    // Enter presses the focused button, or "OK" when no button has the focus; Esc presses "OK".
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void okClicked();
    // Starts the system information tool the services find; says so when there is none,
    // or when it cannot be started.
    void startSystemInfo();

    ProgramHooks m_hooks;
    InfoServices m_services;
    QLabel *m_disclaimerLabel;
    QLabel *m_versionLabel;
    QLabel *m_titleLabel;
    QLabel *m_descriptionLabel;
    LinkLabel *m_link;
    QPushButton *m_systemInfoButton;
    QPushButton *m_okButton;
    PictureBox *m_logo;
    bool m_shown = false;
};
