/*
 * Shows and edits a working copy of the key combinations of each language. LoadSettings fills
 * per-language arrays from the settings, the two combo boxes pick the array that ShowLanguage
 * draws, and SaveSettings writes the arrays back. Keys pressed in the list come through
 * eventFilter to lsvSkrotyKeyDown, which changes the array and the visible row together. A row's
 * position is also its position in the string list and in the key map, so the three must keep the
 * same order.
 */
#include "program-ui/options_keyboard_frame.h"

#include "program-ui/option_texts.h"

#include "foundation/base/ask_interface.h"
#include "foundation/desktop/key_names.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/language/app_lang_consts.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace wf {

namespace {

// Lies above 40 and so inside the range accepted for combinations; lsvSkrotyKeyDown has to test
// for it before the range check.
constexpr int VirtualKeyDelete = 46;
constexpr int KeyboardSpacing = 8;

// Only Russian has a second map. Layout 2 asked for with another language still gives that
// language's ordinary map.
const TMapKeysInfo& mapOf(int language, int layout) {
    return language == LanguageRussian && layout == 2 ? RussianAltKeyMap() : AppLangConsts(language).KeyMap;
}

} // namespace

// Builds the widgets without reading any combinations: the language list stays empty until
// LoadSettings. The signals are connected after the controls exist, and ApplyLanguage comes last
// because it sets texts on all of them.
TfraOptionsKeyboardTemplate::TfraOptionsKeyboardTemplate(TTransSettings& settings, QWidget* parent)
    : TOptionsFrame(parent), m_settings(settings) {
    setObjectName(QStringLiteral("fraOptionsKeyboardTemplate"));
    // Layouts count from 1. The zeros left by the member initialiser would turn into index -1
    // where the code subtracts 1 to get a combo position.
    m_layout.fill(1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* top = new QVBoxLayout(pnlTop);
    top->setContentsMargins(0, 0, 0, 0);
    auto* choices = new QHBoxLayout();
    choices->setSpacing(KeyboardSpacing);
    lblSkrotyJezyk = new QLabel(pnlTop);
    lblSkrotyJezyk->setObjectName(QStringLiteral("lblSkrotyJezyk"));
    cmbSkrotyJezyk = new QComboBox(pnlTop);
    cmbSkrotyJezyk->setObjectName(QStringLiteral("cmbSkrotyJezyk"));
    lblUklad = new QLabel(pnlTop);
    lblUklad->setObjectName(QStringLiteral("lblUklad"));
    cmbUklad = new QComboBox(pnlTop);
    cmbUklad->setObjectName(QStringLiteral("cmbUklad"));
    lblSkrotyJezyk->setBuddy(cmbSkrotyJezyk);
    lblUklad->setBuddy(cmbUklad);
    choices->addWidget(lblSkrotyJezyk);
    choices->addWidget(cmbSkrotyJezyk, 1);
    // The layout's label and list, 24 pixels right of the language list, shown for Russian only.
    m_layoutBox = new QWidget(pnlTop);
    auto* layoutChoice = new QHBoxLayout(m_layoutBox);
    // The row already puts 8 pixels between its widgets, so a margin of 24 - 8 = 16 makes the full
    // gap of 24.
    layoutChoice->setContentsMargins(24 - KeyboardSpacing, 0, 0, 0);
    layoutChoice->setSpacing(KeyboardSpacing);
    // As children of the box, the label and the list appear and vanish with it in ShowLanguage.
    lblUklad->setParent(m_layoutBox);
    cmbUklad->setParent(m_layoutBox);
    layoutChoice->addWidget(lblUklad);
    layoutChoice->addWidget(cmbUklad);
    choices->addWidget(m_layoutBox);
    top->addLayout(choices);
    chbKlawiaturaWlaczSkroty = new QCheckBox(pnlTop);
    chbKlawiaturaWlaczSkroty->setObjectName(QStringLiteral("chbKlawiaturaWlaczSkroty"));
    chbKlawiaturaBlokujUklad = new QCheckBox(pnlTop);
    chbKlawiaturaBlokujUklad->setObjectName(QStringLiteral("chbKlawiaturaBlokujUklad"));
    top->addWidget(chbKlawiaturaWlaczSkroty);
    top->addWidget(chbKlawiaturaBlokujUklad);
    outer->addWidget(pnlTop);

    pnlKeyboard = new QWidget(this);
    pnlKeyboard->setObjectName(QStringLiteral("pnlKeyboard"));
    auto* middle = new QVBoxLayout(pnlKeyboard);
    middle->setContentsMargins(0, 0, 0, 0);
    lsvSkroty = new QTreeWidget(pnlKeyboard);
    lsvSkroty->setObjectName(QStringLiteral("lsvSkroty"));
    lsvSkroty->setColumnCount(2);
    lsvSkroty->setRootIsDecorated(false);
    lsvSkroty->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvSkroty->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvSkroty->setAllColumnsShowFocus(true);
    lsvSkroty->header()->setStretchLastSection(true);
    lsvSkroty->header()->setSectionsMovable(false);
    lsvSkroty->setColumnWidth(0, 110);
    lsvSkroty->setMinimumHeight(180);
    // The frame sees the list's keys before the list does, so a letter can become a combination
    // instead of moving the selection.
    lsvSkroty->installEventFilter(this);
    middle->addWidget(lsvSkroty);
    outer->addWidget(pnlKeyboard, 1);

    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    lblSkrotInfo = new QLabel(pnlBottom);
    lblSkrotInfo->setObjectName(QStringLiteral("lblSkrotInfo"));
    lblSkrotInfo->setWordWrap(true);
    bottom->addWidget(lblSkrotInfo);
    outer->addWidget(pnlBottom);

    // currentIndexChanged also fires when code moves the index, so code that refills or sets these
    // lists blocks their signals first. The check boxes use clicked, which setChecked does not
    // emit.
    connect(cmbSkrotyJezyk, &QComboBox::currentIndexChanged, this, [this] { cmbSkrotyJezykChange(); });
    connect(cmbUklad, &QComboBox::currentIndexChanged, this, [this] { cmbUkladChange(); });
    connect(chbKlawiaturaWlaczSkroty, &QCheckBox::clicked, this, [this] { chbKlawiaturaWlaczSkrotyClick(); });
    connect(chbKlawiaturaBlokujUklad, &QCheckBox::clicked, this, [this] { chbKlawiaturaBlokujUkladClick(); });

    // The frame does not withdraw its listener when it is destroyed. The QPointer becomes null
    // then, and a later call does nothing.
    QPointer<TfraOptionsKeyboardTemplate> self(this);
    m_settings.AddLoadListener([] {});
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    // Also puts the two entries into cmbUklad, which LoadSettings needs before it can select a
    // layout there.
    ApplyLanguage();
}

// For display only: an unassigned combination is kept as an empty string, so the working copy does
// not depend on the interface language.
QString TfraOptionsKeyboardTemplate::notAssigned() const {
    return OptionCaption(m_settings.GUILang, TGuiText::KeyboardNotAssigned);
}

// Runs once from the constructor and again at each change of interface language. Both combo
// selections are kept, and the closing ShowLanguage redraws the rows with the new "not assigned"
// text.
void TfraOptionsKeyboardTemplate::ApplyLanguage() {
    const int language = m_settings.GUILang;
    QFont shown = font();
    // An empty name or a size of 0 leaves that part of the current font as it is.
    if (!m_settings.FontInterface.Name.isEmpty()) shown.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) shown.setPointSize(m_settings.FontInterface.Size);
    setFont(shown);
    lblSkrotyJezyk->setText(OptionCaption(language, TGuiText::KeyboardLanguage));
    lblUklad->setText(OptionCaption(language, TGuiText::KeyboardLayout));
    {
        // Without the block, clear() would run ShowLanguage with index -1, which counts as layout
        // 1, and a Russian choice of layout 2 would be overwritten in m_layout. On the first run
        // the saved index is -1 and is put back as such.
        const QSignalBlocker block(cmbUklad);
        const int chosen = cmbUklad->currentIndex();
        cmbUklad->clear();
        cmbUklad->addItem(OptionCaption(language, TGuiText::KeyboardLayoutLatin));
        cmbUklad->addItem(OptionCaption(language, TGuiText::KeyboardLayoutRussian));
        cmbUklad->setCurrentIndex(chosen);
    }
    chbKlawiaturaWlaczSkroty->setText(OptionCaption(language, TGuiText::KeyboardEnable));
    chbKlawiaturaBlokujUklad->setText(OptionCaption(language, TGuiText::KeyboardLock));
    lsvSkroty->setHeaderLabels({OptionCaption(language, TGuiText::KeyboardLetter),
                                OptionCaption(language, TGuiText::KeyboardShortcut)});
    lblSkrotInfo->setText(OptionCaption(language, TGuiText::KeyboardHint));
    // The language names follow the interface language; the rows' "not assigned" too.
    {
        const QSignalBlocker block(cmbSkrotyJezyk);
        for (int i = 0; i < cmbSkrotyJezyk->count(); ++i) {
            // The list holds just the languages of the translation pairs, so a position is not a
            // language number; the number travels in the item data.
            const int shown = cmbSkrotyJezyk->itemData(i).toInt();
            cmbSkrotyJezyk->setItemText(i, m_settings.Texts.LanguageNames[index(shown)]);
        }
    }
    ShowLanguage();
}

// Any layout other than 2 reads the main list, and a language out of range reads entry 0 through
// index().
const QStringList& TfraOptionsKeyboardTemplate::WorkingShortcuts(int language, int layout) const {
    return layout == 2 ? m_altShortcuts[index(language)] : m_shortcuts[index(language)];
}

// Returns the working list itself, so what lsvSkrotyKeyDown changes through it is what
// SaveSettings later stores.
QStringList& TfraOptionsKeyboardTemplate::shortcuts(int language, int layout) {
    return layout == 2 ? m_altShortcuts[index(language)] : m_shortcuts[index(language)];
}

// The index is tested first because the empty data of a list without selection would convert to 0,
// which is a valid language number.
int TfraOptionsKeyboardTemplate::SelectedLanguage() const {
    return cmbSkrotyJezyk->currentIndex() >= 0 ? cmbSkrotyJezyk->currentData().toInt() : -1;
}

// ---- loading and saving ----

void TfraOptionsKeyboardTemplate::LoadSettings() {
    // While this is set, chbKlawiaturaBlokujUkladClick does not touch the lock in the settings.
    m_loading = true;
    // Copies every language, not just the listed ones, because SaveSettings writes every entry
    // back.
    for (std::size_t l = 0; l < static_cast<std::size_t>(SettingsLanguageCount); ++l) {
        m_enabled[l] = m_settings.KeyMapEnabled[l];
        m_shortcuts[l] = m_settings.KeyMapShortcuts[l];
        m_altShortcuts[l] = m_settings.KeyMapAltShortcuts[l];
        const int layout = m_settings.KeyboardLayoutChoice[l];
        // Brings the stored choice to 1 or 2, with 2 kept for Russian alone: a stored 0, or a 2
        // for another language, becomes 1.
        m_layout[l] = static_cast<int>(l) == LanguageRussian && layout == 2 ? 2 : 1;
    }
    {
        const QSignalBlocker block(cmbSkrotyJezyk);
        cmbSkrotyJezyk->clear();
        for (int language : m_settings.PairLanguages.Languages()) {
            // A number outside the arrays would be taken for language 0 by index(), so it never
            // enters the list.
            if (language < 0 || language >= SettingsLanguageCount) continue;
            cmbSkrotyJezyk->addItem(m_settings.Texts.LanguageNames[index(language)], language);
        }
        cmbSkrotyJezyk->setCurrentIndex(cmbSkrotyJezyk->count() > 0 ? 0 : -1);
    }
    {
        const QSignalBlocker block(cmbUklad);
        const int first = SelectedLanguage();
        // Layout 1 is position 0 and layout 2 is position 1. This must come before ShowLanguage,
        // which reads the layout back from the combo box and stores it in m_layout.
        cmbUklad->setCurrentIndex(first >= 0 ? m_layout[index(first)] - 1 : 0);
    }
    ShowLanguage();
    chbKlawiaturaBlokujUklad->setChecked(m_settings.BlockKeyboardLayout);
    m_loading = false;
}

void TfraOptionsKeyboardTemplate::SaveSettings() {
    for (std::size_t l = 0; l < static_cast<std::size_t>(SettingsLanguageCount); ++l) {
        m_settings.KeyMapEnabled[l] = m_enabled[l];
        m_settings.KeyMapShortcuts[l] = m_shortcuts[l];
        m_settings.KeyMapAltShortcuts[l] = m_altShortcuts[l];
        m_settings.KeyboardLayoutChoice[l] = m_layout[l];
    }
    // Only unlocking is left to do here, since ticking the box has already set the lock.
    if (!chbKlawiaturaBlokujUklad->isChecked()) m_settings.SetBlockKeyboardLayout(false);
}

// ---- showing a language ----

void TfraOptionsKeyboardTemplate::ShowLanguage() {
    // Redraws the page from the working copy. It also records the layout shown, so cmbUklad must
    // hold the right position before the call.
    const int language = SelectedLanguage();
    if (language < 0) {
        lsvSkroty->clear();
        return;
    }
    const bool russian = language == LanguageRussian;
    for (QWidget* control : std::initializer_list<QWidget*>{cmbUklad, lblUklad})
        control->setEnabled(russian);
    m_layoutBox->setVisible(russian);
    // Position 1 with Russian gives layout 2. Position -1 gives 0, which falls back to 1, as does
    // any position with another language.
    const int chosen = cmbUklad->currentIndex() + 1;
    const int layout = russian && (chosen == 1 || chosen == 2) ? chosen : 1;
    // This is where a choice made in cmbUklad reaches the working copy.
    m_layout[index(language)] = layout;

    const QSignalBlocker block(chbKlawiaturaWlaczSkroty);
    chbKlawiaturaWlaczSkroty->setChecked(m_enabled[index(language)]);
    lsvSkroty->clear();
    QFont listFont = lsvSkroty->font();
    if (!m_settings.FontInterface.Name.isEmpty()) listFont.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) listFont.setPointSize(m_settings.FontInterface.Size);
    lsvSkroty->setFont(listFont);

    const TMapKeysInfo& map = mapOf(language, layout);
    const bool hasMap = map.Exists && map.Count > 0;
    // The letters can be given combinations only while they are switched on.
    lsvSkroty->setEnabled(hasMap && m_enabled[index(language)]);
    // A language without letters of its own has nothing to switch on.
    chbKlawiaturaWlaczSkroty->setEnabled(hasMap);
    // The list has been cleared above, so a language without a map shows no rows.
    if (!hasMap) return;
    const QStringList& lines = shortcuts(language, layout);
    const QString none = notAssigned();
    // Row i takes its letter from map entry i and its combination from line i, so the map needs an
    // entry for each line.
    for (int i = 0; i < lines.size(); ++i) {
        auto* row = new QTreeWidgetItem(lsvSkroty);
        row->setText(0, QStringLiteral("  ") + QString(map.Entry(i).Upper));
        row->setText(1, lines[i].isEmpty() ? none : lines[i]);
    }
    lsvSkroty->resizeColumnToContents(1);
}

// ShowLanguage takes the layout from cmbUklad, so the box must first move to the new language's
// layout. Leaving Russian with layout 2 sets it to position 0, and coming back sets it to 1 again.
// The block saves a second redraw through cmbUkladChange.
void TfraOptionsKeyboardTemplate::cmbSkrotyJezykChange() {
    const int language = SelectedLanguage();
    if (language >= 0) {
        const QSignalBlocker block(cmbUklad);
        cmbUklad->setCurrentIndex(m_layout[index(language)] - 1);
    }
    ShowLanguage();
    ArrangeControls();
}

void TfraOptionsKeyboardTemplate::cmbUkladChange() {
    ShowLanguage();
}

// Changes the working copy and the state of the list without refilling it, so the selected row
// stays selected.
void TfraOptionsKeyboardTemplate::chbKlawiaturaWlaczSkrotyClick() {
    const int language = SelectedLanguage();
    if (language < 0) return;
    const bool on = chbKlawiaturaWlaczSkroty->isChecked();
    m_enabled[index(language)] = on;
    const TMapKeysInfo& map = mapOf(language, m_layout[index(language)]);
    lsvSkroty->setEnabled(on && map.Exists && map.Count > 0);
}

void TfraOptionsKeyboardTemplate::chbKlawiaturaBlokujUkladClick() {
    // Ticking locks at once (and survives a cancelled dialog); unticking waits for the confirm.
    if (!m_loading && chbKlawiaturaBlokujUklad->isChecked()) m_settings.SetBlockKeyboardLayout(true);
}

// ---- changing a combination ----

bool TfraOptionsKeyboardTemplate::eventFilter(QObject* watched, QEvent* event) {
    // Qt offers a key first as ShortcutOverride and then as KeyPress, so one key can pass here
    // twice; only the second pass may change a combination.
    if (watched == lsvSkroty &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsDialogNavigationKey(key)) {
            const int virtualKey = VirtualKeyOfQtKey(key->key());
            // Accepts codes 31, 32 and everything from 41 up, so 30 and 40 are refused while
            // Delete (46) passes. The limits must match those in lsvSkrotyKeyDown.
            const bool combination = virtualKey > 30 && (virtualKey < 33 || virtualKey > 40);
            if (event->type() == QEvent::ShortcutOverride) {
                // A combination comes to the list as a key press, not as a shortcut of the dialog.
                if (combination) event->accept();
                return false;
            }
            // True ends the event here, which keeps the list from using the letter for its own
            // search.
            if (lsvSkrotyKeyDown(virtualKey, ShiftStateOfModifiers(key->modifiers()))) return true;
        }
    }
    return TOptionsFrame::eventFilter(watched, event);
}

// Works on the current row. A true result does not mean that something was stored: a key without a
// text or a combination already taken is consumed too, and the line keeps its old value.
bool TfraOptionsKeyboardTemplate::lsvSkrotyKeyDown(int virtualKey, int shiftState) {
    const int language = SelectedLanguage();
    QTreeWidgetItem* row = lsvSkroty->currentItem();
    if (language < 0 || !row) return false;
    const int line = lsvSkroty->indexOfTopLevelItem(row);
    const int layout = m_layout[index(language)];
    QStringList& lines = shortcuts(language, layout);
    if (line < 0 || line >= lines.size()) return false;
    if (virtualKey == VirtualKeyDelete) {
        lines[line].clear();
        row->setText(1, notAssigned());
        return false; // the list goes on with the key as usual
    }
    if (virtualKey <= 30 || (virtualKey >= 33 && virtualKey <= 40)) return false;
    // Shift is never part of a stored combination: typing uses it for the capital letter.
    const QString text = ShortCutText(virtualKey, shiftState & ~ShiftStateShift);
    // Shift has been removed by now, so Ctrl+Shift+K and Ctrl+K give the same text.
    if (text.isEmpty()) return true;
    // Looks only within this language and layout, so another language may use the same
    // combination. The row itself is skipped, which lets its own combination be pressed again.
    for (int other = 0; other < lines.size(); ++other) {
        if (other != line && lines[other] == text) {
            message(m_settings.Texts.Text(TGuiText::ShortcutTaken));
            return true;
        }
    }
    // Line and row change together because nothing redraws the list afterwards.
    lines[line] = text;
    row->setText(1, text);
    return true;
}

// An object given to SetAsk has precedence. Otherwise the dialog is made at the first message,
// reused afterwards and destroyed with the frame, its parent.
void TfraOptionsKeyboardTemplate::message(const QString& text) {
    if (m_ask) {
        m_ask->AskUser(text, AskKindOk, AskAlignCentre, false, false);
        return;
    }
    if (!m_ownAsk) {
        m_ownAsk = new TfrmAskDialog(this);
        m_ownAsk->ApplyTexts();
    }
    m_ownAsk->Ask(window(), text, AskKindOk, AskAlignCentre, false, false);
}

// Called after a change of language, when the layout box may have appeared or gone; activate()
// places the controls at once instead of at the next event.
void TfraOptionsKeyboardTemplate::ArrangeControls() {
    // The layout list sits at the right edge while it is shown; the language list takes the room left of it.
    pnlTop->layout()->activate();
}

} // namespace wf
