/*
 * Edits one stage program in a dialog: a name, a description and a table of stages, each with a
 * length, a start and end beat, and a start and end colour. Every edit runs check(), which reads
 * all fields again into a fresh ProgramDefinition. It marks each unreadable cell with a tooltip
 * and a red tint, gathers the reasons in problems, sets which buttons are enabled and redraws the
 * plot for the dialog's own session length. Colour cells are not typed into: each holds a file
 * keyword or #rrggbb under a tool button whose menu writes it, and check() relabels that button
 * from the text. program() hands back what the latest check() built.
 */
#include "app/programeditor.h"
#include "ui_programeditor.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// The colours a program file names, as the user reads them; the file keeps the English keywords.
struct NamedColour
{
    // The English keyword written to and read from program files.
    const char *keyword;
    // The translatable menu text, with & marking its access key.
    const char *label;
};

// This order is the order of the colour menu, and these are the labels whose widths
// fitStagesTable() measures.
const NamedColour namedColours[] = {
    {"yellow", QT_TRANSLATE_NOOP("ProgramEditor", "&yellow")},
    {"red", QT_TRANSLATE_NOOP("ProgramEditor", "&red")},
    {"blue", QT_TRANSLATE_NOOP("ProgramEditor", "&blue")},
    {"magenta", QT_TRANSLATE_NOOP("ProgramEditor", "&magenta")},
    {"cyan", QT_TRANSLATE_NOOP("ProgramEditor", "&cyan")},
};

// A colour's name in the user's language, without its access key; any other colour as #rrggbb.
QString colourLabel(const QString &keyword)
{
    // For example "red" gives tr("&red") with its '&' removed.
    for (const NamedColour &colour : namedColours) {
        if (keyword == QLatin1String(colour.keyword))
            return ProgramEditor::tr(colour.label).remove(QLatin1Char('&'));
    }
    // An unnamed keyword such as "#ff8000" comes back unchanged, so the button shows the cell's
    // own text.
    return keyword;
}

// The stage that lasts the rest of the session, as its length reads in the user's language.
QString restWord()
{
    // One translated word serves both for writing a rest stage's length cell and for reading it
    // back in parseShownLength().
    return ProgramEditor::tr("rest");
}

// A length as the file writes it: the user's word for the rest is the file's keyword.
std::optional<StageLength> parseShownLength(const QString &text)
{
    // Surrounding spaces and letter case are ignored, so " Rest " reads as the rest stage; any
    // other text goes to the file's own length parser.
    if (text.trimmed().compare(restWord(), Qt::CaseInsensitive) == 0)
        return StageLength {StageLength::Kind::Rest, 0, 0};
    return ProgramFile::parseLength(text);
}

} // namespace

ProgramEditor::ProgramEditor(const ProgramDefinition &program, int sessionSeconds, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ProgramEditor)
    , original(program)
    , sessionSeconds(sessionSeconds)
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("saveButton"));
    // The plot's length is the dialog's own, from the window's: a program longer than the
    // window's session is seen whole without leaving the editor.
    ui->plotLengthBox->setValue(sessionSeconds / 60);
    // The box above and this label both show whole minutes: 1530 seconds reads 25, while
    // sessionSeconds keeps 1530 for the plot until the box is changed.
    showPlotLength();
    ui->nameEdit->setText(program.name);
    ui->descriptionEdit->setPlainText(program.description);
    ui->stagesTable->setRowCount(program.stages.size());
    for (int row = 0; row < program.stages.size(); ++row)
        setRow(row, program.stages[row]);
    fitStagesTable();
    // This snapshot of the opened texts is taken after the rows are filled and before any edit
    // signal is connected, so no edit can reach it.
    openedTexts = fieldTexts();
    // The name is typed over, as a new program's placeholder name wants.
    ui->nameEdit->selectAll();
    ui->nameEdit->setFocus();

    // Every committed edit and every change of current cell runs check() again, so the errors,
    // buttons and plot follow each one.
    connect(ui->nameEdit, &QLineEdit::textChanged, this, &ProgramEditor::check);
    connect(ui->descriptionEdit, &QPlainTextEdit::textChanged, this, &ProgramEditor::check);
    connect(ui->stagesTable, &QTableWidget::itemChanged, this, &ProgramEditor::check);
    connect(ui->stagesTable, &QTableWidget::currentCellChanged, this, &ProgramEditor::check);
    connect(ui->addButton, &QPushButton::clicked, this, &ProgramEditor::addStage);
    connect(ui->removeButton, &QPushButton::clicked, this, &ProgramEditor::removeStage);
    connect(ui->upButton, &QPushButton::clicked, this, [this] { moveStage(-1); });
    connect(ui->downButton, &QPushButton::clicked, this, [this] { moveStage(1); });
    connect(ui->restBox, &QCheckBox::clicked, this, &ProgramEditor::setRest);
    // valueChanged comes only from the user here, because the box was set before this connect.
    connect(ui->plotLengthBox, &QSpinBox::valueChanged, this, [this](int minutes) {
        this->sessionSeconds = minutes * 60;
        showPlotLength();
        check();
    });
    // The first check fills edited, makes the colour buttons and draws the plot; setRow itself
    // runs with the table's signals blocked.
    check();
}

ProgramEditor::~ProgramEditor() = default;

void ProgramEditor::showPlotLength()
{
    ui->plotLabel->setText(
        tr("The beat over a session of %1:").arg(StagePlanner::minutesText(sessionSeconds / 60)));
}

QStringList ProgramEditor::fieldTexts() const
{
    // The order is name, description, then each row's cells from left to right; every cell must
    // hold an item, which setRow gives each column.
    QStringList texts = {ui->nameEdit->text(), ui->descriptionEdit->toPlainText()};
    const QTableWidget *table = ui->stagesTable;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column)
            texts.append(table->item(row, column)->text());
    }
    return texts;
}

void ProgramEditor::reject()
{
    // Escape and closing the window also end up here, because QDialog routes both through
    // reject().
    if (hasUnsavedChanges())
        askBeforeDiscarding();
    else
        QDialog::reject();
}

// Each button says what it does; Save is offered only when every field can be read, and the
// question then says what stands in the way.
void ProgramEditor::askBeforeDiscarding()
{
    // Falls back to the opened name when the name field has been emptied.
    const QString name = edited.name.isEmpty() ? original.name : edited.name;
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         tr("Save the changes to \"%1\" before closing?").arg(name),
                         QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("unsavedChanges"));
    // problems.value(0) is the first reason, the same one the problems label shows.
    question.setInformativeText(isValid()
                                    ? tr("If you discard them, they are lost.")
                                    : tr("It cannot be saved yet: %1").arg(problems.value(0)));
    QPushButton *discard = question.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discardButton"));
    QPushButton *save = question.addButton(tr("&Save"), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setEnabled(isValid());
    QPushButton *cancel = question.addButton(QMessageBox::Cancel);
    // When the program cannot be saved, Enter picks Cancel rather than a disabled Save.
    question.setDefaultButton(isValid() ? save : cancel);
    question.setEscapeButton(cancel);
    question.exec();
    // Cancel or Escape matches neither branch and leaves the editor open; Save is checked for
    // validity again before accept().
    if (question.clickedButton() == discard)
        QDialog::reject();
    else if (question.clickedButton() == save && isValid())
        accept();
}

// The description gets a few lines and the table all its columns, at any font size; the rest of
// the height goes to the stages.
void ProgramEditor::fitStagesTable()
{
    const int line = fontMetrics().lineSpacing();
    // Four lines plus the top and bottom frame.
    ui->descriptionEdit->setMaximumHeight(4 * line + 2 * ui->descriptionEdit->frameWidth());
    // Room for the longest reason, the colour names', wrapped at the table's width, at any font
    // size: an error that comes or goes moves nothing else.
    ui->problemsLabel->setMinimumHeight(3 * line);
    ui->problemsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QTableWidget *table = ui->stagesTable;
    // Wide enough for the longest colour name, its swatch and its menu's arrow in every colour
    // column.
    table->resizeColumnsToContents();
    int colourWidth = fontMetrics().horizontalAdvance(QStringLiteral("#000000"));
    for (const NamedColour &colour : namedColours)
        colourWidth =
            std::max(colourWidth,
                     fontMetrics().horizontalAdvance(colourLabel(QLatin1String(colour.keyword))));
    // Adds room for the swatch and the menu arrow, reckoned as four font heights.
    colourWidth += 4 * fontMetrics().height();
    for (const Column column : {ColourFromColumn, ColourToColumn})
        table->setColumnWidth(column, std::max(table->columnWidth(column), colourWidth));
    // The minimum width takes in the vertical header, both frames, a vertical scroll bar and every
    // column, so no column has to be scrolled to sideways.
    int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth() +
        table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < table->columnCount(); ++column)
        width += table->columnWidth(column);
    table->setMinimumWidth(width);
    // Eight rows at the default row height.
    table->setMinimumHeight(8 * table->verticalHeader()->defaultSectionSize());
}

ProgramDefinition ProgramEditor::program() const
{
    // This is the program built by the latest check(), readable or not; Save is enabled only when
    // that check found no problems.
    return edited;
}

// A colour is chosen from a menu, not typed: the names are the user's, the cell keeps the file's
// keyword. The button finds its cell where it stands, as stages move.
QToolButton *ProgramEditor::makeColourButton()
{
    auto *button = new QToolButton;
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // Over the cell, whose keyword is the file's and not for the user to read.
    button->setAutoFillBackground(true);
    button->setBackgroundRole(QPalette::Base);
    auto *menu = new QMenu(button);
    const auto cell = [this, button] {
        // Cell widgets sit on the table's viewport, so the button's geometry is already in the
        // viewport coordinates that indexAt() takes; the actions below skip a null item.
        const QModelIndex at = ui->stagesTable->indexAt(button->geometry().center());
        return ui->stagesTable->item(at.row(), at.column());
    };
    for (const NamedColour &colour : namedColours) {
        menu->addAction(tr(colour.label), this, [cell, keyword = colour.keyword] {
            // Writing the text emits itemChanged, so check() then relabels this button and
            // recolours its swatch.
            if (QTableWidgetItem *item = cell())
                item->setText(QLatin1String(keyword));
        });
    }
    menu->addSeparator();
    menu->addAction(tr("&Other Colour..."), this, [this, cell] {
        QTableWidgetItem *item = cell();
        if (!item)
            return;
        const auto current = ProgramFile::parseOneColour(item->text());
        // The dialog starts from the cell's colour when it parses, otherwise from blue; Cancel
        // gives an invalid colour and leaves the cell as it was.
        const QColor chosen = QColorDialog::getColor(
            current ? QColor::fromRgbF(current->red, current->green, current->blue) : Qt::blue,
            this, tr("Stage Colour"));
        if (chosen.isValid())
            item->setText(chosen.name());
    });
    button->setMenu(menu);
    return button;
}

void ProgramEditor::showColourButton(QTableWidgetItem *item, const std::optional<Colour> &colour)
{
    // Reuses the button already in this cell, so only the first check() of a cell makes one.
    auto *button =
        qobject_cast<QToolButton *>(ui->stagesTable->cellWidget(item->row(), item->column()));
    if (!button) {
        button = makeColourButton();
        ui->stagesTable->setCellWidget(item->row(), item->column(), button);
    }
    button->setText(colourLabel(item->text()));
    QPixmap swatch(button->iconSize());
    // An unreadable colour gets a transparent swatch beside its raw text.
    swatch.fill(colour ? QColor::fromRgbF(colour->red, colour->green, colour->blue)
                       : Qt::transparent);
    button->setIcon(swatch);
}

void ProgramEditor::setRow(int row, const StageDefinition &stage)
{
    // Without the blocker, filling the cells would emit itemChanged into check() while the row is
    // half made; callers run check() themselves afterwards.
    const QSignalBlocker quiet(ui->stagesTable);
    // beatText is given the same value for both ends, which writes a single beat, the only form
    // check() accepts in a beat cell.
    const QStringList texts = {
        stage.length.kind == StageLength::Kind::Rest ? restWord()
                                                     : ProgramFile::lengthText(stage.length),
        ProgramFile::beatText(stage.beatFrom, stage.beatFrom),
        ProgramFile::beatText(stage.beatTo, stage.beatTo),
        ProgramFile::oneColourText(stage.colourFrom),
        ProgramFile::oneColourText(stage.colourTo),
    };
    for (int column = 0; column < texts.size(); ++column) {
        auto *item = new QTableWidgetItem(texts[column]);
        // Colour cells cannot be typed into; only the colour button's menu writes them.
        if (column == ColourFromColumn || column == ColourToColumn)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        ui->stagesTable->setItem(row, column, item);
    }
}

void ProgramEditor::addStage()
{
    // The new stage goes after the current row, or at the end when no row is current: with row 2
    // current it becomes row 3.
    const int row = ui->stagesTable->currentRow() >= 0 ? ui->stagesTable->currentRow() + 1
                                                       : ui->stagesTable->rowCount();
    // A new stage holds where the one before it ends, for five minutes.
    StageDefinition stage {{StageLength::Kind::Time, 300, 0}, 10, 10, {0, 0, 1}, {0, 0, 1}};
    // With no row before it, the stage keeps a beat of 10 and the colour with components 0, 0, 1,
    // which QColor::fromRgbF shows as blue.
    if (row > 0) {
        // The previous row's end beat and end colour are each taken only when they parse; an
        // unreadable one leaves the default.
        const auto beat =
            ProgramFile::parseBeat(ui->stagesTable->item(row - 1, BeatToColumn)->text());
        const auto colour =
            ProgramFile::parseOneColour(ui->stagesTable->item(row - 1, ColourToColumn)->text());
        if (beat)
            stage.beatFrom = stage.beatTo = beat->first;
        if (colour)
            stage.colourFrom = stage.colourTo = *colour;
    }
    ui->stagesTable->insertRow(row);
    setRow(row, stage);
    // Typing goes on in the new stage's first cell.
    ui->stagesTable->setCurrentCell(row, LengthColumn);
    ui->stagesTable->setFocus(Qt::OtherFocusReason);
    // check() disables the Add button once maximumStages rows exist.
    check();
}

// The stage chosen takes the rest of the session, or, no longer, five minutes; as if typed.
void ProgramEditor::setRest(bool rest)
{
    const int row = ui->stagesTable->currentRow();
    if (row < 0)
        return;
    // setText emits itemChanged, which runs check() and so updates the rest box and the errors.
    ui->stagesTable->item(row, LengthColumn)
        ->setText(rest ? restWord() : ProgramFile::lengthText({StageLength::Kind::Time, 300, 0}));
}

void ProgramEditor::removeStage()
{
    const int row = ui->stagesTable->currentRow();
    if (row < 0)
        return;
    // check() then renumbers the stages in its reasons and the button states for the new current
    // row.
    ui->stagesTable->removeRow(row);
    check();
}

void ProgramEditor::moveStage(int by)
{
    QTableWidget *table = ui->stagesTable;
    const int row = table->currentRow();
    const int to = row + by;
    // For example, row 0 moved by -1 gives -1 and nothing happens; so does the last row moved
    // down.
    if (row < 0 || to < 0 || to >= table->rowCount())
        return;
    {
        // Between takeItem and setItem a cell holds no item, and check() reads every cell's item,
        // so signals stay blocked through the swap.
        const QSignalBlocker quiet(table);
        for (int column = 0; column < table->columnCount(); ++column) {
            // Only the items move: the colour buttons stay in their cells, and the next check()
            // relabels them from the keywords now under them.
            QTableWidgetItem *moving = table->takeItem(row, column);
            table->setItem(row, column, table->takeItem(to, column));
            table->setItem(to, column, moving);
        }
    }
    // The selection follows the moved stage and stays in its column.
    table->setCurrentCell(to, table->currentColumn());
    check();
}

bool ProgramEditor::mark(QTableWidgetItem *item, const QString &reason)
{
    // Setting the tooltip and background emits itemChanged, which would otherwise call check()
    // again from inside check().
    const QSignalBlocker quiet(ui->stagesTable);
    item->setToolTip(reason);
    // An empty reason clears both marks, so a cell put right since the last check loses its tint.
    item->setData(Qt::BackgroundRole,
                  reason.isEmpty() ? QVariant() : QVariant(QColor(255, 0, 0, 64)));
    // The reason is listed with the 1-based stage number and the column's header text.
    if (!reason.isEmpty())
        problems.append(
            tr("Stage %1, %2: %3")
                .arg(item->row() + 1)
                .arg(ui->stagesTable->horizontalHeaderItem(item->column())->text(), reason));
    return reason.isEmpty();
}

// Reads every field again: cheap for 32 stages, and no field's reason can go stale.
void ProgramEditor::check()
{
    // Everything is rebuilt from the widgets on each call; only original and sessionSeconds carry
    // over between calls.
    problems.clear();
    edited = ProgramDefinition();
    edited.name = ui->nameEdit->text().trimmed();
    edited.description = ui->descriptionEdit->toPlainText().trimmed();
    // Translations that came with the file stay while the text they translate does.
    if (edited.name == original.name)
        edited.localizedNames = original.localizedNames;
    // Both comparisons are made on trimmed text.
    if (edited.description == original.description)
        edited.localizedDescriptions = original.localizedDescriptions;

    if (edited.name.isEmpty()) {
        ui->nameEdit->setStyleSheet(QStringLiteral("background: rgba(255, 0, 0, 64)"));
        ui->nameEdit->setToolTip(tr("A program needs a name."));
        problems.append(tr("Name: a program needs a name."));
    } else {
        ui->nameEdit->setStyleSheet({});
        ui->nameEdit->setToolTip({});
    }

    QTableWidget *table = ui->stagesTable;
    if (table->rowCount() == 0)
        problems.append(tr("A program needs at least one stage."));
    // restStage holds the 1-based number of the stage that takes the rest, or 0 while none does;
    // percent sums the shares accepted so far.
    int restStage = 0;
    double percent = 0;
    bool stagesGood = true;
    for (int row = 0; row < table->rowCount(); ++row) {
        StageDefinition stage;
        QTableWidgetItem *lengthItem = table->item(row, LengthColumn);
        const auto length = parseShownLength(lengthItem->text());
        QString reason;
        if (!length) {
            reason = tr("Write a time such as 90s, 5m or 1h30m, a share of the session such as "
                        "20%, or rest.");
        } else if (length->kind == StageLength::Kind::Rest && restStage) {
            // restStage is nonzero only once an earlier stage has taken the rest, and the reason
            // names that stage.
            reason = tr("Stage %1 takes the rest already; only one stage may.").arg(restStage);
        } else if (length->kind == StageLength::Kind::Share &&
                   percent + length->percent > 100.0001) {
            // The small margin above 100 absorbs rounding in the double sum: 40% and 60% make 100
            // and pass, while 40% and 61% fail on the second stage.
            reason = tr("The shares of the session come to more than 100%.");
        }
        // A rejected length leaves the stage's default length and is not counted, so every later
        // rest stage names the first one.
        if (length && reason.isEmpty()) {
            stage.length = *length;
            if (length->kind == StageLength::Kind::Rest)
                restStage = row + 1;
            percent += length->kind == StageLength::Kind::Share ? length->percent : 0;
        }
        // mark() sets or clears the cell's tint whether the length was accepted or not.
        bool good = mark(lengthItem, reason);

        for (const Column column : {BeatFromColumn, BeatToColumn}) {
            QTableWidgetItem *item = table->item(row, column);
            const auto beat = ProgramFile::parseBeat(item->text());
            const bool single = beat && beat->first == beat->second;
            // mark() comes first in the && so that it runs for every cell, even after an earlier
            // cell failed.
            good = mark(item, single ? QString() : tr("Write a beat from 0.5 to 40 Hz.")) && good;
            if (single)
                (column == BeatFromColumn ? stage.beatFrom : stage.beatTo) = beat->first;
        }
        for (const Column column : {ColourFromColumn, ColourToColumn}) {
            QTableWidgetItem *item = table->item(row, column);
            const auto colour = ProgramFile::parseOneColour(item->text());
            showColourButton(item, colour);
            good = mark(item,
                        colour ? QString()
                               : tr("Write one of %1, or #rrggbb.")
                                     .arg(ProgramFile::colourNames().join(QLatin1String(", ")))) &&
                good;
            if (colour)
                (column == ColourFromColumn ? stage.colourFrom : stage.colourTo) = *colour;
        }
        stagesGood = stagesGood && good;
        // A stage is appended even when some of its cells failed, with defaults in their place;
        // stagesGood keeps the plot from drawing it.
        edited.stages.append(stage);
    }

    // Only the first reason is shown here; each bad cell keeps its own reason in its tooltip.
    ui->problemsLabel->setText(problems.value(0));
    ui->buttonBox->button(QDialogButtonBox::Save)->setEnabled(problems.isEmpty());
    ui->addButton->setEnabled(table->rowCount() < ProgramFile::maximumStages);
    const int row = table->currentRow();
    ui->removeButton->setEnabled(row >= 0);
    ui->upButton->setEnabled(row > 0);
    ui->downButton->setEnabled(row >= 0 && row + 1 < table->rowCount());
    ui->restBox->setEnabled(row >= 0);
    const auto currentLength =
        row >= 0 ? parseShownLength(table->item(row, LengthColumn)->text()) : std::nullopt;
    // The rest box mirrors the current row's length cell and is cleared when no row is current.
    ui->restBox->setChecked(currentLength && currentLength->kind == StageLength::Kind::Rest);

    if (!stagesGood || edited.stages.isEmpty()) {
        ui->plot->setMessage(tr("The plot returns when every stage can be read."));
    } else if (const std::optional<StagePlan> plan = StagePlanner::plan(edited, sessionSeconds)) {
        ui->plot->setPlan(*plan);
    } else {
        ui->plot->setMessage(StagePlanner::tooShortMessage(edited));
    }
}
