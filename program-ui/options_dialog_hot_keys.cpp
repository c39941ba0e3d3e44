// The options dialog's hot-key page: the two system-wide hot keys, captured in read-only edits, tested
// for availability, and the options of what a press does.

#include "program-ui/options_dialog.h"
#include "foundation/product/gui_text_ids.h"
#include "program-ui/hot_key_capture.h"
#include "program-ui/option_texts.h"

#include "foundation/desktop/key_names.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "platform/desktop_services.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wf {

namespace {


} // namespace

// Works in two stages: strip the modifier prefixes from the front while adding up their bits, then
// look the remaining text up among the names KeyName gives for codes 1 to 255. "Ctrl+Alt+K" loses
// "Ctrl+" and "Alt+", leaving "K" to be found and the Ctrl and Alt bits set. Both outputs are
// overwritten even on failure, so a caller's earlier values do not survive.
bool ShortCutFromText(const QString& text, int& virtualKey, int& shiftState) {
    virtualKey = 0;
    shiftState = 0;
    QStringView rest(text);
    bool more = true;
    // Repeats until a pass strips nothing, so the order of the prefixes in the text does not
    // matter. "Alt+Shift+F1" loses "Alt+" in the first pass and "Shift+" in the second, because
    // Shift is tried before Alt.
    while (more) {
        more = false;
        for (const auto& [prefix, state] :
             {std::pair{u"Shift+", ShiftStateShift}, std::pair{u"Ctrl+", ShiftStateCtrl},
              std::pair{u"Alt+", ShiftStateAlt}}) {
            const QStringView p(prefix);
            // The strict size test keeps at least one character for the key name: a bare "Ctrl+"
            // is not stripped and goes to the lookup whole.
            if (rest.size() > p.size() && rest.startsWith(p)) {
                shiftState |= state;
                rest = rest.mid(p.size());
                more = true;
            }
        }
    }
    // Stripping leaves at least one character, so this is reached only with an empty text, and
    // both outputs are still 0.
    if (rest.isEmpty()) return false;
    // Starts at 1 because 0 stands for no key. If two codes share a name, the lower one is taken.
    for (int key = 1; key < 256; ++key) {
        if (KeyName(key) == rest) {
            virtualKey = key;
            return true;
        }
    }
    // Drops modifiers already collected, so a text with a known prefix but an unknown key name
    // yields 0 and 0, not a shift state without a key.
    shiftState = 0;
    return false;
}

// Takes the common controls from CreateHotKeyGroupControls, copies their pointers into the
// dialog's members and appends this dialog's own choices below them in the same grid. Captions are
// set separately by captionHotKeyPage, and values by loadHotKeys.
void TfrmOptionsTrans::createHotKeyPage() {
    auto* layout = new QVBoxLayout(pnlHotkey);
    gbxHotKey = new QGroupBox(pnlHotkey);
    gbxHotKey->setObjectName(QStringLiteral("gbxHotKey"));
    const THotKeyGroupControls common = CreateHotKeyGroupControls(gbxHotKey, this);
    chbHotKeyWlacz = common.Enable;
    chbHotKeyOsobny = common.Separate;
    lblHotKey = common.KeyLabel;
    edtHotKey = common.Key;
    edtHotKey2 = common.Key2;
    lblHotkeyPara1 = common.Para1;
    lblHotkeyPara2 = common.Para2;
    chbHotKeyAktywujOkno = common.Activate;
    chbHotKeyZawszeOtwierajOkno = common.AlwaysShow;
    const auto make = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    lblHotKeyNacisk = make(new QLabel(gbxHotKey), "lblHotKeyNacisk");
    rdbHotKeySlownik = make(new QRadioButton(gbxHotKey), "rdbHotKeySlownik");
    rdbHotKeyTlumacz = make(new QRadioButton(gbxHotKey), "rdbHotKeyTlumacz");
    chbHotKeyTlumaczUsun = make(new QCheckBox(gbxHotKey), "chbHotKeyTlumaczUsun");
    chbHotKeyTlumaczOdRazu = make(new QCheckBox(gbxHotKey), "chbHotKeyTlumaczOdRazu");
    QGridLayout* grid = common.Grid;
    // NextRow is the first free grid row. Were it 5, the spacer would take row 5, the label row 6
    // and the choices row 7.
    int row = common.NextRow;
    grid->setRowMinimumHeight(row++, 6);
    grid->addWidget(lblHotKeyNacisk, row++, 0, 1, 4);
    // What a press does: the editor's two options belong under their choice.
    auto* choices = new QGridLayout();
    choices->setContentsMargins(16, 0, 0, 0);
    // Column 0 is a 16-pixel indent: the radio buttons span both columns, while the two check
    // boxes start in column 1 and so appear nested.
    choices->setColumnMinimumWidth(0, 16);
    choices->addWidget(rdbHotKeySlownik, 0, 0, 1, 2);
    choices->addWidget(rdbHotKeyTlumacz, 1, 0, 1, 2);
    choices->addWidget(chbHotKeyTlumaczUsun, 2, 1);
    choices->addWidget(chbHotKeyTlumaczOdRazu, 3, 1);
    grid->addLayout(choices, row, 0, 1, 4);
    layout->addWidget(gbxHotKey);
    layout->addStretch(1);
    // Both boxes share one handler, which works out the whole page state afresh. The toggled
    // signal also fires when code changes a box, so loadHotKeys can trigger it midway; it reads
    // just the two boxes and the pair count.
    connect(chbHotKeyWlacz, &QCheckBox::toggled, this, [this] { chbHotKeyWlaczClick(); });
    connect(chbHotKeyOsobny, &QCheckBox::toggled, this, [this] { chbHotKeyWlaczClick(); });
}

void TfrmOptionsTrans::captionHotKeyPage() {
    const int language = m_settings.GUILang;
    gbxHotKey->setTitle(OptionCaption(language, TGuiText::HotKeyGroup));
    chbHotKeyWlacz->setText(OptionCaption(language, TGuiText::HotKeyEnable));
    chbHotKeyOsobny->setText(OptionCaption(language, TGuiText::HotKeySeparate));
    lblHotKey->setText(OptionCaption(language, TGuiText::HotKey));
    chbHotKeyAktywujOkno->setText(OptionCaption(language, TGuiText::HotKeyActivate));
    chbHotKeyZawszeOtwierajOkno->setText(OptionCaption(language, TGuiText::HotKeyAlwaysShow));
    lblHotKeyNacisk->setText(OptionCaption(language, TGuiText::HotKeyOnPress));
    rdbHotKeySlownik->setText(OptionCaption(language, TGuiText::HotKeyDictionary));
    rdbHotKeyTlumacz->setText(OptionCaption(language, TGuiText::HotKeyEditor));
    chbHotKeyTlumaczUsun->setText(OptionCaption(language, TGuiText::HotKeyClear));
    chbHotKeyTlumaczOdRazu->setText(OptionCaption(language, TGuiText::HotKeyTranslate));
    // Items 0 and 1 exist only with two pairs or more. With fewer, the labels keep their old text,
    // which does not show because chbHotKeyWlaczClick hides them then.
    if (m_settings.Pairs.Count() >= 2) {
        lblHotkeyPara1->setText(GetPairDisplayName(m_settings.Pairs.GetItem(0)->Pair));
        lblHotkeyPara2->setText(GetPairDisplayName(m_settings.Pairs.GetItem(1)->Pair));
    }
}

bool TfrmOptionsTrans::separateHotKeysOffered() const {
    // Exactly two, since there is one key for each pair: with one pair or three the page falls
    // back to a single hot key.
    return m_settings.Pairs.Count() == 2;
}

// Throws away captured but unsaved keys by putting the stored texts back. It does not touch
// m_loadedHotKey1 and m_loadedHotKey2, which loadHotKeys records itself right afterwards.
void TfrmOptionsTrans::ShowHotKeys() {
    edtHotKey->setText(m_settings.GetHotKeyText(1));
    edtHotKey2->setText(m_settings.GetHotKeyText(2));
}

void TfrmOptionsTrans::loadHotKeys() {
    const bool offered = separateHotKeysOffered();
    chbHotKeyOsobny->setVisible(offered);
    // The stored choice is masked when separate keys are not offered, so the hidden box is never
    // left ticked by a load.
    chbHotKeyOsobny->setChecked(offered && m_settings.HotKeySeparate);
    chbHotKeyWlacz->setChecked(m_settings.HotKeyEnabled);
    ShowHotKeys();
    // Read back from the edits after ShowHotKeys, so later comparisons set edit text against edit
    // text. hotKeysAcceptable and saveHotKeys both detect a change this way.
    m_loadedHotKey1 = edtHotKey->text();
    m_loadedHotKey2 = edtHotKey2->text();
    chbHotKeyAktywujOkno->setChecked(m_settings.HotKeyActivateWindow);
    chbHotKeyZawszeOtwierajOkno->setChecked(m_settings.HotKeyAlwaysShowWindow);
    rdbHotKeySlownik->setChecked(m_settings.HotKeyDictionary);
    rdbHotKeyTlumacz->setChecked(!rdbHotKeySlownik->isChecked());
    chbHotKeyTlumaczUsun->setChecked(m_settings.HotKeyTranslationClear);
    chbHotKeyTlumaczOdRazu->setChecked(m_settings.HotKeyTranslateInstantly);
    // Called directly because toggled is not emitted when setChecked leaves a box as it was, and
    // the pair count may have changed since the last showing.
    chbHotKeyWlaczClick();
}

// Visibility depends on whether separate keys are in use, enabling on whether hot keys are on.
// With separate keys ticked and hot keys off, the second edit therefore stays in view but greyed.
void TfrmOptionsTrans::chbHotKeyWlaczClick() {
    const bool on = chbHotKeyWlacz->isChecked();
    const bool offered = separateHotKeysOffered();
    const bool separate = offered && chbHotKeyOsobny->isChecked();
    // The list type is spelled out because the controls have different pointer types, from which
    // no common element type could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             lblHotKey, edtHotKey, chbHotKeyAktywujOkno, chbHotKeyZawszeOtwierajOkno, lblHotKeyNacisk,
             rdbHotKeySlownik, rdbHotKeyTlumacz, chbHotKeyTlumaczUsun, chbHotKeyTlumaczOdRazu})
        control->setEnabled(on);
    chbHotKeyOsobny->setEnabled(offered && on);
    edtHotKey2->setVisible(separate);
    lblHotkeyPara1->setVisible(separate);
    lblHotkeyPara2->setVisible(separate);
    edtHotKey2->setEnabled(on && separate);
    lblHotkeyPara1->setEnabled(on);
    lblHotkeyPara2->setEnabled(on);
}

bool TfrmOptionsTrans::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // The cast gives null for watched objects that are not line edits; the null test keeps those
    // from matching a hot-key edit that is itself null.
    if ((edit == edtHotKey || edit == edtHotKey2) && edit) {
        int virtualKey = 0;
        int shiftState = 0;
        switch (ClassifyHotKeyEditEvent(event, virtualKey, shiftState)) {
        case HotKeyEditEvent::PassOn: break;
        // Returning true swallows the event without changing the edit, whereas PassOn goes on to
        // the base class like events of other objects.
        case HotKeyEditEvent::Consumed: return true;
        case HotKeyEditEvent::Pressed:
            edtHotKeyKeyDown(edit, virtualKey, shiftState);
            return true; // the edit itself never sees the key
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Changes no more than the text of the edit. The settings keep the old keys until saveHotKeys, so
// a capture can still be dropped by reloading.
void TfrmOptionsTrans::edtHotKeyKeyDown(QLineEdit* edit, int virtualKey, int shiftState) {
    const int which = edit->property(HotKeyEditProperty).toInt();
    const bool separate = separateHotKeysOffered() && chbHotKeyOsobny->isChecked();
    // The text of the other edit, for the clash test. The first edit gets an empty text when
    // separate keys are not in use, so a key left in the hidden second edit is not held against
    // it.
    const QString other =
        edit == edtHotKey2 ? edtHotKey->text() : (separate ? edtHotKey2->text() : QString());
    QString text;
    switch (CaptureHotKey(m_settings, which, virtualKey, shiftState, edit->text(), other,
                          chbHotKeyOsobny->isChecked(), text)) {
    case HotKeyCapture::Ignored:
    case HotKeyCapture::Unchanged: return;
    // The edit keeps its previous text, so the user can simply press another combination.
    case HotKeyCapture::Taken: message(m_settings.Texts.Text(TGuiText::HotKeyTaken)); return;
    case HotKeyCapture::Accepted: edit->setText(text); return;
    }
}

// Tests again at confirm time, as a key may have been taken since it was captured. It changes no
// settings and shows at most one message, however many of the tests would fail.
bool TfrmOptionsTrans::hotKeysAcceptable() {
    const bool separate = separateHotKeysOffered() && chbHotKeyOsobny->isChecked();
    const bool changed1 = edtHotKey->text() != m_loadedHotKey1;
    // The second key counts as changed only while separate keys are in use; text in the hidden
    // edit is ignored.
    const bool changed2 = separate && edtHotKey2->text() != m_loadedHotKey2;
    bool free = true;
    int key = 0;
    int state = 0;
    if (changed1) {
        // The result is not looked at: a text that names no key goes on as key 0 with shift state
        // 0, and IsHotKeyFree decides.
        ShortCutFromText(edtHotKey->text(), key, state);
        free = m_settings.IsHotKeyFree(1, key, state, separate);
    }
    if (free && changed2) {
        ShortCutFromText(edtHotKey2->text(), key, state);
        free = m_settings.IsHotKeyFree(2, key, state, separate);
    }
    // Each key can be free on its own and still equal the other. If the first is "Ctrl+K" and the
    // second is changed to "Ctrl+K", the pair is refused here. Two equal keys that were both left
    // alone pass.
    if (free && separate && (changed1 || changed2) && edtHotKey->text() == edtHotKey2->text()) free = false;
    if (!free) message(m_settings.Texts.Text(TGuiText::HotKeyTaken));
    return free;
}

// Stores the page in the settings object. Changed keys must have passed hotKeysAcceptable first,
// since nothing is tested here.
void TfrmOptionsTrans::saveHotKeys() {
    const bool separate = separateHotKeysOffered() && chbHotKeyOsobny->isChecked();
    const bool changed1 = edtHotKey->text() != m_loadedHotKey1;
    const bool changed2 = separate && edtHotKey2->text() != m_loadedHotKey2;
    if (changed1 || changed2) {
        // The changed keys passed the availability test when confirming; the unchanged ones are kept as
        // they are and not tested again (a desktop without key grabs would refuse every key).
        int key1 = m_settings.HotKey1;
        // The settings hold modifiers in another form than the shift state used by the edits, so
        // they are converted here and back again when written. An unchanged key thus goes through
        // both conversions.
        int state1 = HotKeyModifiersToShiftState(m_settings.HotKeyModifier1);
        int key2 = m_settings.HotKey2;
        int state2 = HotKeyModifiersToShiftState(m_settings.HotKeyModifier2);
        if (changed1) ShortCutFromText(edtHotKey->text(), key1, state1);
        if (changed2) ShortCutFromText(edtHotKey2->text(), key2, state2);
        // Remembered before the switch-off so the earlier state can be put back. The keys are
        // switched off before their fields change, so that the old combination is released while
        // the settings still hold it.
        const bool enabled = m_settings.HotKeyEnabled;
        m_settings.SetHotKeysActive(false);
        m_settings.HotKey1 = key1;
        m_settings.HotKeyModifier1 = ShiftStateToHotKeyModifiers(state1);
        m_settings.HotKey2 = key2;
        m_settings.HotKeyModifier2 = ShiftStateToHotKeyModifiers(state2);
        m_settings.SetHotKeysActive(enabled);
        // Makes the saved texts the new baseline, so a second save without further edits skips
        // this block.
        m_loadedHotKey1 = edtHotKey->text();
        m_loadedHotKey2 = edtHotKey2->text();
    }
    // Stored as false whenever the pair count is not two, whatever was stored before. It is set
    // ahead of the final SetHotKeysActive, which follows the enable box, not the remembered state.
    m_settings.HotKeySeparate = separate;
    m_settings.SetHotKeysActive(chbHotKeyWlacz->isChecked());
    m_settings.HotKeyActivateWindow = chbHotKeyAktywujOkno->isChecked();
    m_settings.HotKeyAlwaysShowWindow = chbHotKeyZawszeOtwierajOkno->isChecked();
    m_settings.HotKeyDictionary = rdbHotKeySlownik->isChecked();
    m_settings.HotKeyTranslator = rdbHotKeyTlumacz->isChecked();
    m_settings.HotKeyTranslationClear = chbHotKeyTlumaczUsun->isChecked();
    m_settings.HotKeyTranslateInstantly = chbHotKeyTlumaczOdRazu->isChecked();
}

} // namespace wf
