#ifndef LIGHTWARNINGDIALOG_H
#define LIGHTWARNINGDIALOG_H

#include <QMessageBox>

// The warning before the flashing light shows: what the light does, who must not look at it, and
// the two answers. Playing without the light is the default, and Escape's answer, so that a key
// pressed without reading never shows the light. Only a click on its button or its Alt shortcut
// shows it: a message box would also take the shortcut's letter alone, typed by chance.
class LightWarningDialog : public QMessageBox
{
    Q_OBJECT

public:
    explicit LightWarningDialog(QWidget *parent);

signals:
    // Once the dialog is closed: whether the user chose to see the light.
    void answered(bool showLight);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *showButton;
};

#endif
