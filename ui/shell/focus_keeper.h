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
// round a window that is one control before or after the one that had it.
class FocusKeeper : public QObject
{
    Q_OBJECT

public:
    explicit FocusKeeper(QMdiArea *area);

private:
    void activated(QMdiSubWindow *window);
    void giveBack(QMdiSubWindow *window, QPointer<QWidget> control);

    QMdiArea *m_area;
    QPointer<QMdiSubWindow> m_current;
    QHash<QMdiSubWindow *, QPointer<QWidget>> m_left;
};
