// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#pragma once

#include "place_table.h"

#include <QDialog>

class OptionButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The agreement screen of a first run: the licence text, "I accept" or "I do not accept",
// and "Next >" or "Cancel". The program's only window outside the main frame. It decides
// nothing itself: it tells the start-up what the user chose. A dialog to a screen reader,
// though a window of its own with no default or cancel button.
class AgreementWindow : public QDialog
{
    Q_OBJECT

public:
    // Where its controls stand.
    static constexpr ControlPlace ControlPlaces[] = {
            {"Label1", 2400, 240, 3855, 495},    {"Label2", -1200, 720, 11895, 375},
            {"Text1", 1320, 1440, 7095, 4695},   {"Option1", 3480, 6360, 2655, 255},
            {"Option2", 3480, 6720, 3255, 255},  {"Command1", 2640, 7200, 1815, 615},
            {"Command2", 4920, 7200, 1575, 615},
    };

    explicit AgreementWindow(QWidget *parent = nullptr);

    // Puts the agreement text into the text box.
    void load(const QString &agreement);

public Q_SLOTS:
    // Esc does nothing: the screen has no cancel button.
    void reject() override { }

Q_SIGNALS:
    // "Next >" with "I accept" chosen.
    void accepted();
    // "Next >" without it, "Cancel", or the close box: the run ends here.
    void endRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLabels();
    void buildTextBox();
    void buildAnswer();

    QLabel *m_titleLabel;
    QLabel *m_noticeBand;
    QPlainTextEdit *m_agreementText;
    OptionButton *m_acceptOption;
    OptionButton *m_declineOption;
    QPushButton *m_nextButton;
    QPushButton *m_cancelButton;
};
