#include "focus_marks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Qt marks a window with this attribute itself when Tab or a shortcut moves the focus,
// and its styles draw focus marks by it; any other key counts as well here.
constexpr Qt::WidgetAttribute KeyboardUsed = Qt::WA_KeyboardFocusChange;

class KeyWatcher final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key that is a shortcut never arrives as a key press, but its override query does.
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (!window->testAttribute(KeyboardUsed)) {
                window->setAttribute(KeyboardUsed);
                if (QWidget *focus = window->focusWidget())
                    focus->update();
            }
        }
        return false;
    }
};

} // namespace

namespace FocusMarks {

void install()
{
    static QPointer<KeyWatcher> watcher;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || watcher)
        return;
    watcher = new KeyWatcher(app);
    app->installEventFilter(watcher);
}

bool shown(const QWidget *widget)
{
    return widget->window()->testAttribute(KeyboardUsed);
}

} // namespace FocusMarks
