/*
 * Implements the radio group and the column list of check boxes, and sorts key presses for
 * dialogs. Both widgets work by item index: the radio group gives its buttons the index as their
 * id, and the list keeps the check states in its own items. The list works out its grid again
 * after new items and after a resize.
 */
#include "program-ui/option_widgets.h"

#include "foundation/desktop/shell_routines.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace wf {

int ShiftStateOfModifiers(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= ShiftStateShift;
    if (modifiers & Qt::AltModifier) state |= ShiftStateAlt;
    if (modifiers & Qt::ControlModifier) state |= ShiftStateCtrl;
    return state;
}

bool IsDialogNavigationKey(const QKeyEvent* event) {
    // Shift is let through for Shift+Tab and the keypad flag for the keypad's Enter; Ctrl+Tab or
    // Alt+Enter gives false.
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    default: return false;
    }
}

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), m_buttons(new QButtonGroup(this)), m_layout(new QVBoxLayout(this)) {
    m_layout->setSpacing(2);
    // A click raises idClicked but setChecked does not, so SetItemIndex changes the choice without
    // emitting Clicked.
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) { emit Clicked(id); });
}

void TRadioGroup::SetItems(const QStringList& items) {
    // Read before the old buttons go, since the group has no checked id after that.
    const int checked = ItemIndex();
    const QList<QAbstractButton*> old = m_buttons->buttons();
    // Captions change in place (a change of interface language must not lose the choice).
    if (old.size() == items.size()) {
        for (int i = 0; i < items.size(); ++i)
            m_buttons->button(i)->setText(items[i]);
        return;
    }
    for (QAbstractButton* button : old) {
        m_buttons->removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        // The id equals the position, which lets checkedId serve as ItemIndex and button(index)
        // find the item.
        m_buttons->addButton(button, i);
        m_layout->addWidget(button);
    }
    // Index 2 survives a change from four items to three; index 3 becomes -1.
    SetItemIndex(checked < items.size() ? checked : -1);
}

int TRadioGroup::Count() const {
    return static_cast<int>(m_buttons->buttons().size());
}

int TRadioGroup::ItemIndex() const {
    return m_buttons->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < Count()) {
        m_buttons->button(index)->setChecked(true);
        return;
    }
    // No item: an exclusive group cannot uncheck its last button, so it is made inclusive for a moment.
    m_buttons->setExclusive(false);
    for (QAbstractButton* button : m_buttons->buttons())
        button->setChecked(false);
    m_buttons->setExclusive(true);
}

QRadioButton* TRadioGroup::Button(int index) const {
    return qobject_cast<QRadioButton*>(m_buttons->button(index));
}

TCheckListBox::TCheckListBox(int columns, QWidget* parent) : QListWidget(parent), m_columns(columns) {
    // Flowing downwards with wrapping starts a new column when the height is used up, so the list
    // grows sideways.
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TCheckListBox::SetItems(const QStringList& items) {
    clear();
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    updateGrid();
}

bool TCheckListBox::Checked(int index) const {
    const QListWidgetItem* it = item(index);
    // An index without an item gives false.
    return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked) {
    if (QListWidgetItem* it = item(index)) it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::SetVisibleRows(int rows) {
    m_visibleRows = rows;
    updateGeometry();
}

void TCheckListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    updateGrid();
}

QSize TCheckListBox::sizeHint() const {
    const int row = fontMetrics().height() + 6;
    const int scroll = horizontalScrollBar()->sizeHint().height();
    // With a font height of 14 a row takes 20, so six rows ask for 120 plus scroll bar, frame and
    // 4 pixels.
    return {QListWidget::sizeHint().width(), row * m_visibleRows + scroll + 2 * frameWidth() + 4};
}

void TCheckListBox::updateGrid() {
    const int row = fontMetrics().height() + 6;
    // Counting at least one column avoids a division by zero. A 300 pixel viewport gives 100 each
    // for 3 columns; for 10 columns the 30 is raised to 40.
    const int width = qMax(40, viewport()->width() / qMax(1, m_columns));
    setGridSize(QSize(width, row));
}

} // namespace wf
