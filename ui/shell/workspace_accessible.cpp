#include "workspace_accessible.h"

#include <QAccessibleWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class SilentContainer final : public QAccessibleWidget
{
public:
    explicit SilentContainer(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    static QAccessibleInterface *make(const QString &className, QObject *object)
    {
        if (className == QLatin1String("QMdiArea") || className == QLatin1String("QMdiSubWindow")) {
            if (auto *widget = qobject_cast<QWidget *>(object))
                return new SilentContainer(widget);
        }
        return nullptr;
    }

    // The window's title is the frame's, which names the active window already.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name || t == QAccessible::Description ? QString() : QAccessibleWidget::text(t);
    }
};

} // namespace

void WorkspaceAccessible::install()
{
    static const bool installed = (QAccessible::installFactory(&SilentContainer::make), true);
    Q_UNUSED(installed);
}
