/*
 * Sets up the warning as a message box whose default and Escape answer plays without the light,
 * and reports the user's choice through answered once the box finishes. The key handler drops the
 * show button's access letter when it is typed without Alt.
 */
#include "app/lightwarningdialog.h"

#include <QKeyEvent>
#include <QPushButton>

LightWarningDialog::LightWarningDialog(QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("lightWarning"));
    setIcon(QMessageBox::Warning);
    setWindowTitle(tr("Flashing Light"));
    setText(
        tr("The visualizer fills the screen with colour that flashes up to 12.5 times a second."));
    setInformativeText(tr("If you have photosensitive epilepsy or have ever had a seizure brought "
                          "on by light, do not look at it: ask a doctor first."));
    QPushButton *playButton = addButton(tr("Play Without the Light"), QMessageBox::RejectRole);
    playButton->setObjectName(QStringLiteral("playWithoutLight"));
    showButton = addButton(tr("&Show the Light"), QMessageBox::AcceptRole);
    showButton->setObjectName(QStringLiteral("showLight"));
    setDefaultButton(playButton);
    setEscapeButton(playButton);
    // Over the main window only: the rest of the desktop stays usable while the user reads.
    setWindowModality(Qt::WindowModal);
    // finished comes on any close, so comparing clickedButton with showButton makes every answer
    // but that button a no.
    connect(this, &QDialog::finished, this,
            [this] { emit answered(clickedButton() == showButton); });
}

void LightWarningDialog::keyPressEvent(QKeyEvent *event)
{
    const QKeySequence shortcut = showButton->shortcut();
    const bool withAlt = event->modifiers() & Qt::AltModifier;
    // For "&Show" the shortcut is Alt+S, so its key() is S. Plain S is eaten, while Alt+S reaches
    // the base class and clicks the button.
    if (!withAlt && !shortcut.isEmpty() && event->key() == shortcut[0].key()) {
        event->accept();
        return;
    }
    // Escape, Enter on the default button, and all other keys keep the message box's own handling.
    QMessageBox::keyPressEvent(event);
}
