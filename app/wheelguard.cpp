/*
 * A guard on the wheel events of the combo boxes it watches. watch() tags each box with whether
 * its last item opens a dialog and installs the guard as its event filter. eventFilter() swallows
 * every wheel event while `locked` returns true, and otherwise swallows only a step towards the
 * end that would land on a tagged box's last item.
 */
#include "app/wheelguard.h"

#include <QComboBox>
#include <QWheelEvent>

namespace {

const char opensDialogProperty[] = "velmoraLastItemOpensDialog";

} // namespace

WheelGuard::WheelGuard(std::function<bool()> locked, QObject *parent)
    : QObject(parent)
    , locked(std::move(locked))
{
}

void WheelGuard::watch(QComboBox *box, LastItem lastItem)
{
    // Kept as a property on the box itself, so that one guard can serve any number of boxes.
    box->setProperty(opensDialogProperty, lastItem == LastItem::OpensDialog);
    box->installEventFilter(this);
}

// A box steps one item per notch, down the list as the wheel turns towards the user.
bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *box = qobject_cast<QComboBox *>(watched);
    if (!box)
        return false;
    if (locked())
        return true;
    const auto *wheel = static_cast<QWheelEvent *>(event);
    const bool towardsTheEnd = wheel->angleDelta().y() < 0;
    // With five items, index 3 gives 4 >= 4, so the step to the last item is blocked; index 2
    // gives 3 >= 4, so the wheel moves on to index 3.
    return box->property(opensDialogProperty).toBool() && towardsTheEnd &&
        box->currentIndex() + 1 >= box->count() - 1;
}
