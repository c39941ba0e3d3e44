#pragma once

// Small widgets the options dialogs are made of: a radio group with an item index, a list of check boxes
// in columns, and the base of the option frames embedded in the options dialog.

#include <QGroupBox>
#include <QListWidget>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QKeyEvent;
class QRadioButton;
class QVBoxLayout;

namespace wf {

// The shift state (ShiftStateShift, ShiftStateAlt, ShiftStateCtrl) of Qt's keyboard modifiers.
int ShiftStateOfModifiers(Qt::KeyboardModifiers modifiers);
// Keys that an edit or list capturing key combinations lets through to its dialog, so that the keyboard
// can still leave it and close the dialog: Tab and Shift+Tab, Escape, Enter.
bool IsDialogNavigationKey(const QKeyEvent* event);

// A group box of radio buttons, one per item, in one column; ItemIndex is the checked item (-1 none).
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    // Replaces the items; the checked index stays when it is still an item, else none is checked.
    void SetItems(const QStringList& items);
    int Count() const;
    int ItemIndex() const;
    // An index outside the items checks none.
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const;

signals:
    // The user (or SetItemIndex) checked an item.
    void Clicked(int index);

private:
    QButtonGroup* m_buttons;
    QVBoxLayout* m_layout;
};

// A list of check boxes laid out in a number of columns, filled top to bottom; a list longer than the
// columns hold scrolls sideways.
class TCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckListBox(int columns, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    // The index of the selected item, -1 when none.
    int ItemIndex() const { return currentRow(); }
    // The rows one column shows (the list's height is made to show them).
    void SetVisibleRows(int rows);

protected:
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override;

private:
    void updateGrid();

    int m_columns;
    int m_visibleRows = 6;
};

// An options page made by its own frame: the options dialog loads it when shown, saves it when confirmed
// and lets it arrange itself when activated; the frame captions itself when the interface language
// changes. The base frame is empty and does nothing: it stands for the frames still to come.
class TOptionsFrame : public QWidget {
    Q_OBJECT
public:
    explicit TOptionsFrame(QWidget* parent = nullptr) : QWidget(parent) {}
    virtual void LoadSettings() {}
    virtual void SaveSettings() {}
    virtual void ArrangeControls() {}
};

} // namespace wf
