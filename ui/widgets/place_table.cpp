// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "place_table.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// Keeps the controls of one container at their places: placed again whenever the container
// changes its size or its direction, and a control of its own size whenever it resizes.
class Placer final : public QObject
{
public:
    explicit Placer(QWidget *container)
        : QObject(container)
        , m_container(container)
    {
        // in() finds the placer by this name, so a later call for the same container reuses it
        // instead of adding a second.
        setObjectName(name());
        container->installEventFilter(this);
    }

    static QString name() { return QStringLiteral("zandrel_placer"); }

    static const Placer *in(const QWidget *container)
    {
        // Direct children only: a frame inside the window has a placer of its own, which must not
        // be taken for the window's. The cast relies on no other child bearing this name.
        return static_cast<const Placer *>(
                container->findChild<QObject *>(name(), Qt::FindDirectChildrenOnly));
    }

    static Placer *of(QWidget *container)
    {
        auto *placer = const_cast<Placer *>(in(container));
        // The container owns the new placer as its QObject parent and deletes it with itself.
        return placer ? placer : new Placer(container);
    }

    void add(QWidget *control, QRect place, QRect unit, ControlPlace::Sizing sizing)
    {
        m_entries.append({control, place, unit, sizing});
        if (sizing == ControlPlace::OwnSize)
            control->installEventFilter(this);
        apply(m_entries.last());
    }

    QSize extent() const
    {
        // Works from the left-to-right table places, not from where controls stand now. Places at
        // (10, 10) sized 50 x 20 and (40, 50) sized 100 x 30 unite to x 10, width 130, and the
        // extent is 140 x 80, counted from the container's corner.
        QRect all;
        for (const Entry &entry : m_entries)
            all |= entry.place;
        return {all.x() + all.width(), all.y() + all.height()};
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        // Turns null when the control is destroyed; the entry stays and apply() skips it.
        QPointer<QWidget> control;
        QRect place;
        QRect unit;
        ControlPlace::Sizing sizing;
    };

    void apply(const Entry &entry) const;

    QWidget *m_container;
    QList<Entry> m_entries;
};

bool Placer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Resize && type != QEvent::LayoutDirectionChange)
        return false;
    for (const Entry &entry : m_entries) {
        // An event of the container places every entry again, one of a control only its own.
        if (watched == m_container || watched == entry.control)
            apply(entry);
    }
    // The event is only observed, so it still reaches its receiver.
    return false;
}

void Placer::apply(const Entry &entry) const
{
    if (!entry.control)
        return;
    QRect place = entry.place;
    QRect unit = entry.unit;
    // Only the corner comes from the table. In a container 300 wide mirrored right to left, a
    // control at x 20 growing from 80 to 100 moves from x 200 to 180, so its right edge stays at
    // 280. Setting the size it already has brings no further resize.
    if (entry.sizing == ControlPlace::OwnSize) {
        place.setSize(entry.control->size());
        unit = place;
    }
    entry.control->setGeometry(
            Places::laidOut(place, unit, m_container->width(), m_container->layoutDirection()));
}

} // namespace

const ControlPlace &Places::of(PlaceTable table, const char *name)
{
    const auto found = std::find_if(table.begin(), table.end(), [name](const ControlPlace &row) {
        return std::strcmp(row.name, name) == 0;
    });
    // qFatal ends the program, so the end iterator is never dereferenced below.
    if (found == table.end())
        qFatal("no place for the control %s", name);
    return *found;
}

QRect Places::laidOut(QRect place, QRect unit, int width, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return place;
    // With width 400 and a unit at x 20, 100 wide, the unit moves to 280. A control at x 50 shifts
    // by the same 260 to 310, still 30 from the unit's left edge.
    const int mirroredUnitX = width - unit.x() - unit.width();
    return place.translated(mirroredUnitX - unit.x(), 0);
}

void Places::place(QWidget *control, QRect place, QRect unit, ControlPlace::Sizing sizing)
{
    // The control must already have its parent, since that is the container it is placed in.
    Placer::of(control->parentWidget())->add(control, place, unit, sizing);
}

void Places::place(QWidget *control, PlaceTable table)
{
    const ControlPlace &row = of(table, control->objectName().toLatin1().constData());
    if (row.sizing == ControlPlace::TableSize)
        control->resize(row.pixels().size());
    place(control, row.pixels(), row.pixels(), row.sizing);
}

QSize Places::extent(const QWidget *container)
{
    // Uses in(), so asking creates no placer; a container without one gives an invalid size, not 0
    // x 0.
    const Placer *placer = Placer::in(container);
    return placer ? placer->extent() : QSize();
}
