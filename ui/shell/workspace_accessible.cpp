#include "workspace_accessible.h"

#include <QAccessibleWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class SilentContainer final : public QAccessibleWidget
{
public:
    explicit SilentContainer(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    // A window with no control that takes the focus keeps it itself: then it is a window
    // with its title, as the screen reader should say.
    QAccessible::Role role() const override { return widget()->hasFocus() ? QAccessible::Window : QAccessible::Client; }

    static QAccessibleInterface *make(const QString &className, QObject *object)
    {
        if (className == QLatin1String("QMdiArea") || className == QLatin1String("QMdiSubWindow")) {
            if (auto *widget = qobject_cast<QWidget *>(object))
                return new SilentContainer(widget);
        }
        return nullptr;
    }

    // Otherwise the window's title is the frame's, which names the active window already.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->hasFocus())
            return widget()->windowTitle();
        return t == QAccessible::Name || t == QAccessible::Description ? QString() : QAccessibleWidget::text(t);
    }
};

bool isContainer(const QObject *object)
{
    return qobject_cast<const QMdiArea *>(object) || qobject_cast<const QMdiSubWindow *>(object);
}

// A holder tells a screen reader that it has the focus as the focus moves within it (as
// Tab goes round its window), after the control that took the focus: the reader then
// takes the nameless holder for the place of the focus and says nothing. Those events are
// dropped, unless the holder does hold the focus; all others go on as Qt would send them.
QAccessible::UpdateHandler qtsOwn = nullptr;

void passOn(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus && isContainer(event->object())
        && !static_cast<QWidget *>(event->object())->hasFocus())
        return;
    if (qtsOwn) {
        qtsOwn(event);
        return;
    }
    // Qt's own way, to the platform's bridge: with no handler installed for the moment.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&passOn);
}

} // namespace

void WorkspaceAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&SilentContainer::make);
        qtsOwn = QAccessible::installUpdateHandler(&passOn);
        return true;
    }();
    Q_UNUSED(installed);
}
