#pragma once

#include <QWidget>

class OptionButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The agreement screen of a first run: the licence text, "I accept" or "I do not accept",
// and "Next >" or "Cancel". The program's only window outside the main frame. It decides
// nothing itself: it tells the start-up what the user chose.
class frmAgree : public QWidget
{
    Q_OBJECT

public:
    explicit frmAgree(QWidget *parent = nullptr);

    // Puts the agreement text into the text box.
    void load(const QString &agreement);

signals:
    // "Next >" with "I accept" chosen.
    void accepted();
    // "Next >" without it, "Cancel", or the close box: the run ends here.
    void endRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *Label1;
    QLabel *Label2;
    QPlainTextEdit *Text1;
    OptionButton *Option1;
    OptionButton *Option2;
    QPushButton *Command1;
    QPushButton *Command2;
};
