#ifndef WHEELGUARD_H
#define WHEELGUARD_H

#include <QObject>

#include <functional>

class QComboBox;

// The mouse wheel changes a box's choice only where the user can mean it. A wheel that merely
// passes over a box while a session plays, on the way to somewhere else, would change the night's
// sound or length unseen; so while `locked` says so the boxes ignore it. And a wheel never lands
// on an item that opens a dialog: that takes a click.
class WheelGuard : public QObject
{
    Q_OBJECT

public:
    explicit WheelGuard(std::function<bool()> locked, QObject *parent = nullptr);

    enum class LastItem { Chooses, OpensDialog };
    void watch(QComboBox *box, LastItem lastItem = LastItem::Chooses);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> locked;
};

#endif
