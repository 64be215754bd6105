#pragma once

#include <QRadioButton>

// An option button as on Windows: it reacts to a click anywhere in its rectangle, not
// only on its circle and text, and the options that share a container form one group.
// The group is a single Tab stop, at its chosen option (at the first when none is
// chosen), and the arrows move within the group and choose, as a click does.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(const QString &text, QWidget *parent = nullptr);

    // The options of this one's group, in the order they were made.
    QList<OptionButton *> group() const;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Gives Tab to the chosen option of the group alone; the others take clicks.
    void placeTabStop();
    // Moves to the next (or previous) option of the group, round its end, and chooses it.
    void step(int by);
};
