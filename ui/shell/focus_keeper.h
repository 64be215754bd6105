#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Gives each window of a multiple-document area its focus back where it was when the
// window was left: after another window, the menu or a message box closes. Qt's own
// sub-window puts it back by how the focus last arrived, and after Tab has wrapped
// round a window that is one control before or after the one that had it; and it
// forgets the control as the window is left.
class FocusKeeper : public QObject
{
    Q_OBJECT

public:
    explicit FocusKeeper(QMdiArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved(QWidget *now);
    void activated(QMdiSubWindow *window);
    // After Qt's own restoring, which runs as the window is activated.
    void giveBackLater(QMdiSubWindow *window);

    QMdiArea *m_area;
    QPointer<QMdiSubWindow> m_current;
    // A window whose focus is being given back: what Qt does to it meanwhile is not the user's.
    QPointer<QMdiSubWindow> m_restoring;
    QHash<QMdiSubWindow *, QPointer<QWidget>> m_last;
};
