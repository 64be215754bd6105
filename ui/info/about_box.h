// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "child_window.h"
#include "info_services.h"
#include "place_table.h"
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
    // Where its controls stand, topmost first. A line runs from x to x + width along y,
    // drawn downwards from y as many pixels thick as its height holds.
    static constexpr ControlPlace ControlPlaces[] = {
            {"picIcon", 120, 240, 1305, 1125, ControlPlace::OwnSize},
            {"cmdOK", 4245, 2880, 1467, 345},
            {"cmdSysInfo", 4260, 3315, 1452, 345},
            {"lblLink", 1560, 2400, 3135, 255, ControlPlace::OwnSize},
            {"lblDescription", 1650, 1125, 2895, 1050},
            {"lblTitle", 1650, 240, 3135, 480},
            {"Line1(1)", 225, 2760, 5657 - 225, 1 * Twips::PerPixel},
            {"Line1(0)", 240, 2760, 5657 - 240, 2 * Twips::PerPixel},
            {"lblVersion", 1650, 780, 4095, 225},
            {"lblDisclaimer", 255, 2880, 3870, 825},
    };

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
