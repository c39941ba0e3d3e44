/*
 * Lets the user add a word with its translation to the user dictionary of a language pair, or edit
 * one stored meaning, in a shared modal dialog. AddWord and EditMeaning first set the direction,
 * which asks for the pair's set to be opened and looks up its editing subset; they then fill the
 * lists, run the dialog and hand the choices to the dictionary. The lists form a chain: the class
 * decides the genders, and the translation's class and gender decide its inflections, so each must
 * be set in that order. Messages go through a replaceable ask object, or message boxes without
 * one.
 */
#include "translator/dictionary-window/user_word_dialog.h"
#include "foundation/product/gui_text_ids.h"

#include "translator/dictionary-window/user_word_tables.h"
#include "program-ui/option_widgets.h"

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/base/ask_interface.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/rich_text_routines.h"
#include "foundation/language/language_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wf {

namespace {

// The captions of the twelve classes, in the order of UserWordClasses.
constexpr TGuiText ClassTexts[12] = {TGuiText::Noun,        TGuiText::Verb,         TGuiText::Adjective,
                                     TGuiText::Adverb,      TGuiText::Pronoun,      TGuiText::Preposition,
                                     TGuiText::Conjunction, TGuiText::Interjection, TGuiText::Particle,
                                     TGuiText::Numeral,     TGuiText::Phrase,       TGuiText::DontKnowClass};

// While set, it receives the messages and questions of both functions below in place of the
// message boxes. It is only borrowed: nothing here deletes it.
AskInterface* g_ask = nullptr;
TfrmUserDictAdd* g_dialog = nullptr;
// The settings object g_dialog was built on. The dialog keeps a reference to it, so
// UserDictAddDialog compares this pointer with the current one to know when the dialog must be
// rebuilt.
TTransSettings* g_dialogSettings = nullptr;

// Runs as a Qt post routine while the application object is being destroyed, because a widget must
// not outlive it. Clearing the pointer makes a later UserDictAddDialog build a new dialog instead
// of using a deleted one.
void deleteDialog() {
    delete g_dialog;
    g_dialog = nullptr;
}

// Drops the shortcut marks of a menu-style caption but keeps a literal ampersand. The doubled form
// is parked as \x01 first, or the removal would take it too: "A && &B" becomes "A \x01 &B", then
// "A \x01 B", then "A & B".
QString classCaption(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

} // namespace

void SetUserDictAsk(AskInterface* ask) { g_ask = ask; }

// The alignment matters only to the ask object; the message box ignores it.
void ShowUserDictMessage(QWidget* owner, const QString& text, int alignment) {
    if (g_ask) {
        g_ask->AskUser(text, AskKindOk, alignment, false, false);
        return;
    }
    QMessageBox::information(owner, QCoreApplication::applicationName(), text);
}

// Without an ask object the answer is reduced to two values: a plain message counts as Yes once
// closed, and a question gives Yes only for the Yes button, so closing it with Escape means No.
// With an ask object its result is returned unchanged.
int AskUserDictQuestion(QWidget* owner, const QString& text, int kind, int alignment) {
    if (g_ask) return g_ask->AskUser(text, kind, alignment, false, false);
    if (kind == AskKindOk) {
        QMessageBox::information(owner, QCoreApplication::applicationName(), text);
        return AskResultYes;
    }
    return QMessageBox::question(owner, QCoreApplication::applicationName(), text) == QMessageBox::Yes ? AskResultYes
                                                                                                       : AskResultNo;
}

TfrmUserDictAdd::TfrmUserDictAdd(TTransSettings& settings, QWidget* parent) : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmUserDictAdd"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    lblWyraz = named(new QLabel(this), "lblWyraz");
    edtWyraz = named(new QLineEdit(this), "edtWyraz");
    lblCzescMowyWyraz = named(new QLabel(this), "lblCzescMowyWyraz");
    cmbCzescMowyWyraz = named(new QComboBox(this), "cmbCzescMowyWyraz");
    lblRodzajWyraz = named(new QLabel(this), "lblRodzajWyraz");
    cmbRodzajWyraz = named(new QComboBox(this), "cmbRodzajWyraz");
    chbUwzgledniajFormy = named(new QCheckBox(this), "chbUwzgledniajFormy");
    lblTlumaczenie = named(new QLabel(this), "lblTlumaczenie");
    edtTlumaczenie = named(new QLineEdit(this), "edtTlumaczenie");
    lblCzescMowyTlum = named(new QLabel(this), "lblCzescMowyTlum");
    cmbCzescMowyTlum = named(new QComboBox(this), "cmbCzescMowyTlum");
    lblRodzajTlum = named(new QLabel(this), "lblRodzajTlum");
    cmbRodzajTlum = named(new QComboBox(this), "cmbRodzajTlum");
    lblOdmianaTlum = named(new QLabel(this), "lblOdmianaTlum");
    cmbOdmianaTlum = named(new QComboBox(this), "cmbOdmianaTlum");
    lblProfil = named(new QLabel(this), "lblProfil");
    lsbProfile = named(new TCheckListBox(4, this), "lsbProfile");
    lsbProfile->SetVisibleRows(6);
    btnDodaj = named(new QPushButton(this), "btnDodaj");
    btnDodaj->setDefault(true);
    btnAnuluj = named(new QPushButton(this), "btnAnuluj");
    lblWyraz->setBuddy(edtWyraz);
    lblTlumaczenie->setBuddy(edtTlumaczenie);
    lblProfil->setBuddy(lsbProfile);
    for (QComboBox* combo : {cmbCzescMowyWyraz, cmbRodzajWyraz, cmbCzescMowyTlum, cmbRodzajTlum, cmbOdmianaTlum})
        combo->setMinimumWidth(150);

    // Word row and translation row: label and edit, then part of speech, gender and the last choice.
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->setColumnStretch(0, 1);
    grid->addWidget(lblWyraz, 0, 0);
    grid->addWidget(lblCzescMowyWyraz, 0, 1);
    grid->addWidget(lblRodzajWyraz, 0, 2);
    grid->addWidget(edtWyraz, 1, 0);
    grid->addWidget(cmbCzescMowyWyraz, 1, 1);
    grid->addWidget(cmbRodzajWyraz, 1, 2);
    grid->addWidget(chbUwzgledniajFormy, 2, 1, 1, 3);
    // Row 3 holds no widget; its height is the gap between the word rows (0 to 2) and the
    // translation rows (4 and 5).
    grid->setRowMinimumHeight(3, 8);
    grid->addWidget(lblTlumaczenie, 4, 0);
    grid->addWidget(lblCzescMowyTlum, 4, 1);
    grid->addWidget(lblRodzajTlum, 4, 2);
    grid->addWidget(lblOdmianaTlum, 4, 3);
    grid->addWidget(edtTlumaczenie, 5, 0);
    grid->addWidget(cmbCzescMowyTlum, 5, 1);
    grid->addWidget(cmbRodzajTlum, 5, 2);
    grid->addWidget(cmbOdmianaTlum, 5, 3);
    edtWyraz->setMinimumWidth(200);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(lblProfil);
    layout->addWidget(lsbProfile, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(btnDodaj);
    buttons->addWidget(btnAnuluj);
    layout->addLayout(buttons);

    // Accepting only closes the dialog. The dictionary is written by AddWord and EditMeaning after
    // run returns, which is why they can show the dialog again when the text is refused.
    connect(btnDodaj, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtWyraz, &QLineEdit::textChanged, this, [this] { editsChanged(); });
    connect(edtTlumaczenie, &QLineEdit::textChanged, this, [this] { editsChanged(); });
    // These three connections drive the chain of lists. A new translation class rebuilds the
    // genders and then the inflections; a new word class rebuilds only the word's genders, as the
    // word side has no inflection list.
    connect(cmbCzescMowyWyraz, &QComboBox::currentIndexChanged, this, [this] { wordClassChanged(); });
    connect(cmbCzescMowyTlum, &QComboBox::currentIndexChanged, this, [this] { translationClassChanged(); });
    connect(cmbRodzajTlum, &QComboBox::currentIndexChanged, this, [this] { translationGenderChanged(); });

    // The listeners are not removed when the dialog is deleted, and UserDictAddDialog may delete
    // it while the settings live on. The guarded pointer turns null then, so a late notification
    // does nothing.
    QPointer<TfrmUserDictAdd> self(this);
    m_settings.AddLoadListener([self] {
        if (self) self->ApplyOptions();
    });
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    ApplyOptions();
    ApplyLanguage();
}

bool TfrmUserDictAdd::formsAllowed() const { return CurrentProductId() >= FirstProductWithForms; }

void TfrmUserDictAdd::ApplyOptions() {
    // This method runs again on each load of the settings, but the key filters may be installed
    // only once, or one key press would pass through several of them. The dialog is their parent
    // and deletes them.
    if (!m_keysHooked) {
        // The special-letter shortcuts type the letters of the language in each edit's language property.
        edtWyraz->installEventFilter(new TMappedKeyFilter(m_settings, this));
        edtTlumaczenie->installEventFilter(new TMappedKeyFilter(m_settings, this));
        m_keysHooked = true;
    }
    const bool forms = formsAllowed();
    chbUwzgledniajFormy->setVisible(forms);
    chbUwzgledniajFormy->setEnabled(forms);
    // A hidden box could still be checked, and AddWord passes its state to the dictionary, so it
    // is cleared when the product has no forms.
    if (!forms) chbUwzgledniajFormy->setChecked(false);
    lblOdmianaTlum->setVisible(forms);
    lblOdmianaTlum->setEnabled(forms);
    cmbOdmianaTlum->setVisible(forms);
    cmbOdmianaTlum->setEnabled(forms);
    if (!forms) {
        m_inflections.clear();
        cmbOdmianaTlum->clear();
    } else {
        // Rebuilds the inflection list for the current translation class and gender, which puts
        // its choice back to the first row.
        translationGenderChanged();
    }
}

void TfrmUserDictAdd::ApplyLanguage() {
    const int language = m_settings.GUILang;
    QFont shown = font();
    if (!m_settings.FontInterface.Name.isEmpty()) shown.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) shown.setPointSize(m_settings.FontInterface.Size);
    setFont(shown);
    btnDodaj->setText(m_settings.Texts.Text(TGuiText::Add));
    btnAnuluj->setText(m_settings.Texts.Text(TGuiText::Cancel));
    setWindowTitle(GetGuiText(language, TGuiText::AddToDictionary));
    lblTlumaczenie->setText(GetGuiText(language, TGuiText::UserWordTranslation));
    lblCzescMowyWyraz->setText(GetGuiText(language, TGuiText::UserWordPartOfSpeech));
    lblCzescMowyTlum->setText(GetGuiText(language, TGuiText::UserWordPartOfSpeech));
    lblRodzajWyraz->setText(GetGuiText(language, TGuiText::UserWordGender));
    lblRodzajTlum->setText(GetGuiText(language, TGuiText::UserWordGender));
    chbUwzgledniajFormy->setText(GetGuiText(language, TGuiText::IncludeInflections));
    lblOdmianaTlum->setText(GetGuiText(language, TGuiText::UserWordInflection));
    lblProfil->setText(GetGuiText(language, TGuiText::TranslateInProfiles));
    // Before the first setDirection there is no source language to name, so the word label waits;
    // setDirection fills it in the same way.
    if (m_pair != 0) {
        const int index = m_source;
        const QString name = index >= 0 && index < int(m_settings.Texts.LanguageNames.size())
                                 ? m_settings.Texts.LanguageNames[std::size_t(index)]
                                 : QString();
        lblWyraz->setText(GetGuiText(language, TGuiText::UserWord).replace(QStringLiteral("%s"), name));
    }
    // The class lists keep their choice; the gender and pattern captions follow the language too.
    const int wordClass = classOf(cmbCzescMowyWyraz);
    const int translationClass = classOf(cmbCzescMowyTlum);
    const int wordGender = cmbRodzajWyraz->currentIndex();
    const int translationGender = cmbRodzajTlum->currentIndex();
    const int inflection = cmbOdmianaTlum->currentIndex();
    // The choices are read above because refilling drops them. The classes are remembered by
    // value, the other lists by row, which works since the rows and their order do not depend on
    // the interface language.
    fillClasses(cmbCzescMowyWyraz);
    fillClasses(cmbCzescMowyTlum);
    selectClass(cmbCzescMowyWyraz, wordClass);
    selectClass(cmbCzescMowyTlum, translationClass);
    // Gender and inflection come after the classes because selecting a class rebuilds its genders
    // and puts them on the first row. The translation gender must also precede the inflection, as
    // a change of gender rebuilds that list.
    cmbRodzajWyraz->setCurrentIndex(wordGender);
    cmbRodzajTlum->setCurrentIndex(translationGender);
    cmbOdmianaTlum->setCurrentIndex(inflection);
}

// Refills a class list and leaves it without a choice; adding to an empty combo box would
// otherwise make the first item current. Signals are blocked, so the gender lists stay as they
// were until the caller selects a class with selectClass. Each item carries its class value as
// data, so the row number has no meaning elsewhere.
void TfrmUserDictAdd::fillClasses(QComboBox* combo) {
    const QSignalBlocker block(combo);
    combo->clear();
    for (int i = 0; i < 12; ++i)
        combo->addItem(classCaption(GetGuiText(m_settings.GUILang, ClassTexts[i])), UserWordClasses[i]);
    combo->setCurrentIndex(-1);
}

int TfrmUserDictAdd::classOf(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? int(CategoryNone) : combo->currentData().toInt();
}

// Selects a class by value; one that is not in the list clears the choice. Qt sends no change
// signal when the row is already current, as when EditMeaning preselects noun and the word then
// proves to be a noun, hence the signal sent by hand.
void TfrmUserDictAdd::selectClass(QComboBox* combo, int wordClass) {
    const int row = combo->findData(wordClass);
    if (row >= 0 && combo->currentIndex() == row) {
        // The refill below must happen even when the row stays.
        emit combo->currentIndexChanged(row);
        return;
    }
    combo->setCurrentIndex(row);
}

int TfrmUserDictAdd::WordClass() const { return classOf(cmbCzescMowyWyraz); }
int TfrmUserDictAdd::TranslationClass() const { return classOf(cmbCzescMowyTlum); }

// Keeps m_wordGenders in step with the combo box: entry i of the list belongs to row i, which
// genderCode relies on. The final enabling also looks at the class list, so the gender stays
// locked while EditMeaning has the word side disabled.
void TfrmUserDictAdd::wordClassChanged() {
    const int wordClass = WordClass();
    const QSignalBlocker block(cmbRodzajWyraz);
    cmbRodzajWyraz->clear();
    m_wordGenders.clear();
    for (const TSlowoRodzajInfo& row : GenderChoices()) {
        if (row.Language != m_source || row.WordClass != wordClass) continue;
        m_wordGenders.append(row);
        cmbRodzajWyraz->addItem(row.Caption(m_settings.GUILang));
    }
    cmbRodzajWyraz->setCurrentIndex(m_wordGenders.isEmpty() ? -1 : 0);
    // A language without genders (English) has nothing to choose.
    cmbRodzajWyraz->setEnabled(!m_wordGenders.isEmpty() && cmbCzescMowyWyraz->isEnabled());
}

void TfrmUserDictAdd::translationClassChanged() {
    const int wordClass = TranslationClass();
    {
        // The block covers only the refill. Without it, clearing and adding items would call
        // translationGenderChanged with half-filled rows; it is called once after the block, when
        // list and choice are complete.
        const QSignalBlocker block(cmbRodzajTlum);
        cmbRodzajTlum->clear();
        m_translationGenders.clear();
        for (const TSlowoRodzajInfo& row : GenderChoices()) {
            if (row.Language != m_target || row.WordClass != wordClass) continue;
            m_translationGenders.append(row);
            cmbRodzajTlum->addItem(row.Caption(m_settings.GUILang));
        }
        cmbRodzajTlum->setCurrentIndex(m_translationGenders.isEmpty() ? -1 : 0);
        cmbRodzajTlum->setEnabled(!m_translationGenders.isEmpty());
    }
    translationGenderChanged();
}

// Offers the inflections that match target language, class and gender code, then a "do not
// inflect" row. That last row means the list is never empty and row 0 can always be selected: with
// two matches the rows are 0 and 1 plus the extra row 2, with no match the extra row is row 0 and
// becomes the choice.
void TfrmUserDictAdd::translationGenderChanged() {
    if (!formsAllowed()) return;
    const int wordClass = TranslationClass();
    const QString gender = TranslationGenderCode();
    const QSignalBlocker block(cmbOdmianaTlum);
    cmbOdmianaTlum->clear();
    m_inflections.clear();
    for (const TSlowoOdmianaInfo& row : InflectionChoices()) {
        if (row.Language != m_target || row.WordClass != wordClass || row.GenderCode != gender) continue;
        m_inflections.append(row);
    }
    TSlowoOdmianaInfo none;
    none.Language = quint8(m_target);
    none.WordClass = quint8(wordClass);
    none.GenderCode = gender;
    for (int i = 0; i < 3; ++i)
        none.Captions[i] = DoNotInflectCaption(i == 0 ? 0 : i == 1 ? LanguageEnglish : LanguageGerman);
    m_inflections.append(none);
    for (const TSlowoOdmianaInfo& row : m_inflections)
        cmbOdmianaTlum->addItem(row.Caption(m_settings.GUILang));
    cmbOdmianaTlum->setCurrentIndex(0);
}

// Returns the code of the chosen gender row. With no row chosen, as in a language without genders,
// or a row with an empty code, it falls back to the code list of the whole class in that language.
QString TfrmUserDictAdd::genderCode(const QComboBox* combo, const QList<TSlowoRodzajInfo>& rows, int wordClass,
                                    int language) const {
    const int row = combo->currentIndex();
    if (row >= 0 && row < rows.size() && !rows[row].Code.isEmpty()) return rows[row].Code;
    return CategoryCodeList(quint8(wordClass), quint8(language));
}

QString TfrmUserDictAdd::WordGenderCode() const {
    return genderCode(cmbRodzajWyraz, m_wordGenders, WordClass(), m_source);
}

QString TfrmUserDictAdd::TranslationGenderCode() const {
    return genderCode(cmbRodzajTlum, m_translationGenders, TranslationClass(), m_target);
}

QString TfrmUserDictAdd::Translation() const {
    return edtTlumaczenie->text();
}

// Products without forms give an empty code here, whatever the list holds.
QString TfrmUserDictAdd::InflectionCode() const {
    if (!formsAllowed()) return QString();
    const int row = cmbOdmianaTlum->currentIndex();
    return row >= 0 && row < m_inflections.size() ? m_inflections[row].InflectionCode : QString();
}

// Null until setDirection has found a subset, and also when that subset has no user dictionary.
// The subset keeps ownership, so callers must not delete the result.
TTransMainDictionary* TfrmUserDictAdd::UserDictionary() const {
    return m_subset ? m_subset->UserDictionary.get() : nullptr;
}

void TfrmUserDictAdd::setDirection(int pair) {
    // The shortcut needs a subset as well as the same pair, so a pair whose subset was not found
    // last time is tried again on the next call.
    if (pair == m_pair && m_subset) return;
    int source = -1, target = -1;
    DecodeLanguagePair(pair, source, target);
    if (source < 0 || target < 0) return;
    m_pair = pair;
    m_source = source;
    m_target = target;
    constexpr int NameAndSize = FontPartName | FontPartSize;
    AssignEditFont(edtWyraz, m_settings.FontInterface, NameAndSize);
    AssignEditFont(edtTlumaczenie, m_settings.FontInterface, NameAndSize);
    edtWyraz->setProperty(TMappedKeyFilter::LanguageProperty, m_source);
    edtTlumaczenie->setProperty(TMappedKeyFilter::LanguageProperty, m_target);
    const QString name = m_source < int(m_settings.Texts.LanguageNames.size())
                             ? m_settings.Texts.LanguageNames[std::size_t(m_source)]
                             : QString();
    lblWyraz->setText(GetGuiText(m_settings.GUILang, TGuiText::UserWord).replace(QStringLiteral("%s"), name));
    // The set has to be requested before the lookup below, which would otherwise search sets that
    // may not include this pair. A connected receiver takes precedence over the settings hook;
    // with neither, only sets that are already open can be found.
    if (isSignalConnected(QMetaMethod::fromSignal(&TfrmUserDictAdd::openDictionarySetRequested))) {
        emit openDictionarySetRequested(m_source, m_target);
    } else if (m_settings.OpenPairDictionariesHook) {
        m_settings.OpenPairDictionariesHook(pair);
    }
    m_subset = DictionariesSets().SubsetForLanguages(m_source, m_target, UserEditingSubset);
}

// The callback is given the row index of the topic, not its code; both callers look up the topic
// with GetItem themselves.
void TfrmUserDictAdd::fillProfiles(const std::function<bool(int code)>& checked) {
    QStringList names;
    for (int i = 0; i < m_settings.Topics.Count(); ++i)
        names.append(m_settings.Topics.GetItem(i)->Name);
    lsbProfile->SetItems(names);
    for (int i = 0; i < m_settings.Topics.Count(); ++i)
        lsbProfile->SetChecked(i, checked(i));
}

// The bits are topic codes, not rows. With rows 0, 1 and 2 checked and codes 4, 9 and 300, bits 4
// and 9 are set and 300 is dropped because the set ends at 255. EditMeaning uses the same range
// when it restores the checks.
std::bitset<256> TfrmUserDictAdd::profileSet() const {
    std::bitset<256> set;
    for (int i = 0; i < lsbProfile->count() && i < m_settings.Topics.Count(); ++i) {
        const int code = m_settings.Topics.GetItem(i)->Code;
        if (lsbProfile->Checked(i) && code >= 0 && code <= 255) set.set(std::size_t(code));
    }
    return set;
}

// Only empty text counts as missing; spaces are enough to enable the button. The fill methods also
// call this directly, since setting an edit to the text it already has sends no textChanged.
void TfrmUserDictAdd::editsChanged() {
    btnDodaj->setEnabled(!edtWyraz->text().isEmpty() && !edtTlumaczenie->text().isEmpty());
}

void TfrmUserDictAdd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QLineEdit* first = edtWyraz->isReadOnly() ? edtTlumaczenie : edtWyraz;
    first->setFocus();
    // Sets the focus once more when the event loop next runs, after the events of showing have
    // been handled. The edit is the timer's context, so the call is dropped if the edit is deleted
    // first.
    QTimer::singleShot(0, first, [first] { first->setFocus(); });
}

// Shows the dialog once and returns its result. A scripted run replaces exec, and the callers then
// do not repeat after a refusal, which could loop for ever with a script that gives the same
// answer.
int TfrmUserDictAdd::run() {
    QLineEdit* first = edtWyraz->isReadOnly() ? edtTlumaczenie : edtWyraz;
    first->setFocus();
    return m_modalRun ? m_modalRun(this) : exec();
}

void TfrmUserDictAdd::showRefusal() {
    TTransMainDictionary* dictionary = UserDictionary();
    if (dictionary && !dictionary->LastEditError.isEmpty())
        ShowUserDictMessage(this, dictionary->LastEditError, AskAlignCentre);
}

// Returns the index given by the dictionary, or a negative value when the user cancels, no user
// dictionary is found or the word is not added. A given headword is shown read-only; an empty one
// lets the user type the word.
int TfrmUserDictAdd::AddWord(int pair, const QString& headword) {
    setDirection(pair);
    btnDodaj->setText(m_settings.Texts.Text(TGuiText::Add));
    btnDodaj->setEnabled(false);
    edtWyraz->setText(headword);
    edtWyraz->setReadOnly(!headword.isEmpty());
    edtTlumaczenie->clear();
    // Refilling leaves both lists without a choice, so selecting noun is a real change and
    // rebuilds the genders and inflections. That matters after a change of direction, because
    // setDirection does not refill them itself.
    fillClasses(cmbCzescMowyWyraz);
    fillClasses(cmbCzescMowyTlum);
    selectClass(cmbCzescMowyWyraz, CategoryNoun);
    selectClass(cmbCzescMowyTlum, CategoryNoun);
    fillProfiles([this](int i) { return m_settings.Topics.GetItem(i)->Chosen; });
    editsChanged();
    // A refused text keeps the dialog open with what the user typed.
    for (;;) {
        if (run() != QDialog::Accepted) return -1;
        TTransMainDictionary* dictionary = UserDictionary();
        if (!dictionary) return -1;
        const QString wordGender = WordGenderCode();
        // The class passed to the dictionary is worked out from the same grammar code that is
        // passed as the word's gender, not read from the class list.
        const int wordClass = ClassifyGrammarCode(wordGender, quint8(m_source), true, true);
        const int entry = dictionary->AddEntry(edtWyraz->text(), edtTlumaczenie->text(), InflectionCode(),
                                               TranslationGenderCode(), chbUwzgledniajFormy->isChecked(),
                                               wordGender, false, false, profileSet(), wordClass);
        // A failure without an error text ends the call silently, as there would be nothing to
        // show the user; only a refusal with a text leads to another round.
        if (entry >= 0 || dictionary->LastEditError.isEmpty()) return entry;
        showRefusal();
        if (m_modalRun) return -1; // a scripted run answers once
    }
}

// Changes one meaning of an existing entry and returns true only when the dictionary has replaced
// it. All three indexes are checked before anything is shown, so a bad index returns false with
// the dialog's fields untouched.
bool TfrmUserDictAdd::EditMeaning(int pair, int entryIndex, int subentryIndex, int meaningIndex) {
    setDirection(pair);
    TTransMainDictionary* dictionary = UserDictionary();
    if (!dictionary) return false;
    const TTransDictionaryEntry* entry = dictionary->GetEntry(entryIndex);
    if (!entry || subentryIndex < 0 || subentryIndex >= entry->Subentries.Count()) return false;
    const TTransDictionarySubentry* subentry = entry->Subentries.Items(subentryIndex);
    if (meaningIndex < 0 || meaningIndex >= subentry->Meanings.Count()) return false;
    const TTransDictionaryMeaning* meaning = subentry->Meanings.Items(meaningIndex);
    // Copies: the dictionary's current entry is parsed anew by other readers.
    const QString headword = entry->Headword;
    const QString translations = meaning->TranslationsText();
    const TTransUserDictionaryInfo wordInfo = subentry->UserInfo;
    const TTransUserDictionaryInfo meaningInfo = meaning->UserInfo;
    const FeatureSet profiles = meaning->Qualifiers;

    btnDodaj->setText(m_settings.Texts.OK.isEmpty() ? QStringLiteral("OK") : m_settings.Texts.OK);
    edtWyraz->setText(ToScriptSpellingIfNonLatin(headword, m_source));
    edtWyraz->setReadOnly(true);
    edtTlumaczenie->setText(ToScriptSpellingIfNonLatin(translations, m_target));
    fillClasses(cmbCzescMowyWyraz);
    fillClasses(cmbCzescMowyTlum);
    // Noun is the fallback that stays selected when a stored code belongs to a class the lists do
    // not offer.
    selectClass(cmbCzescMowyWyraz, CategoryNoun);
    selectClass(cmbCzescMowyTlum, CategoryNoun);

    const QString wordCode = !wordInfo.qual.isEmpty() ? wordInfo.qual : subentry->Code;
    const int wordClass = ClassifyGrammarCode(wordCode, quint8(m_source), true, true);
    // The check avoids clearing the noun fallback, since selectClass with an unknown class leaves
    // no choice. The gender is searched only after the class is selected, because that rebuilds
    // m_wordGenders; with no match the first row stays.
    if (cmbCzescMowyWyraz->findData(wordClass) >= 0) {
        selectClass(cmbCzescMowyWyraz, wordClass);
        for (int i = 0; i < m_wordGenders.size(); ++i)
            if (m_wordGenders[i].Code == wordCode) cmbRodzajWyraz->setCurrentIndex(i);
    }
    if (chbUwzgledniajFormy->isVisible() || formsAllowed()) chbUwzgledniajFormy->setChecked(wordInfo.forms);
    const int translationClass = ClassifyGrammarCode(meaningInfo.qual, quint8(m_target), true, true);
    if (cmbCzescMowyTlum->findData(translationClass) >= 0) {
        selectClass(cmbCzescMowyTlum, translationClass);
        for (int i = 0; i < m_translationGenders.size(); ++i)
            if (m_translationGenders[i].Code == meaningInfo.qual) cmbRodzajTlum->setCurrentIndex(i);
        // By now the inflections belong to the gender just selected, because changing the gender
        // row rebuilds them. The search stops at the first row with the stored code; if none
        // matches, row 0 stays.
        for (int i = 0; i < m_inflections.size(); ++i)
            if (m_inflections[i].InflectionCode == meaningInfo.inflqual) {
                cmbOdmianaTlum->setCurrentIndex(i);
                break;
            }
    }
    fillProfiles([this, &profiles](int i) {
        const int code = m_settings.Topics.GetItem(i)->Code;
        return code >= 0 && code <= 255 && profiles.test(std::size_t(code));
    });
    editsChanged();
    // The word side is shown but an edit of a meaning cannot store it.
    for (QWidget* control : {static_cast<QWidget*>(cmbCzescMowyWyraz), static_cast<QWidget*>(cmbRodzajWyraz),
                             static_cast<QWidget*>(chbUwzgledniajFormy)})
        control->setEnabled(false);
    bool replaced = false;
    for (;;) {
        if (run() != QDialog::Accepted) break;
        replaced = dictionary->ReplaceMeaning(entryIndex, subentryIndex, InflectionCode(), TranslationGenderCode(),
                                              profileSet(), edtTlumaczenie->text(), meaningIndex);
        // Three things end the loop: success, a failure without a text, and a scripted run.
        // Otherwise the refusal is shown and the dialog returns with the user's text and choices
        // still in place.
        if (replaced || dictionary->LastEditError.isEmpty() || m_modalRun) {
            if (!replaced) showRefusal();
            break;
        }
        showRefusal();
    }
    // The dialog object is reused and AddWord does not enable these controls itself, so the locks
    // set above must be undone on the way out, whether the edit was stored or cancelled.
    cmbCzescMowyWyraz->setEnabled(true);
    cmbRodzajWyraz->setEnabled(!m_wordGenders.isEmpty());
    chbUwzgledniajFormy->setEnabled(formsAllowed());
    return replaced;
}

// Creates the dialog on first use and rebuilds it when TransSettings points to another object, so
// a reference kept from before such a switch is no longer valid. TransSettings must be set before
// the call. The post routine is registered only when no dialog exists, so a rebuild does not
// register it twice.
TfrmUserDictAdd& UserDictAddDialog() {
    if (!g_dialog || g_dialogSettings != TransSettings) {
        if (!g_dialog) qAddPostRoutine(deleteDialog);
        delete g_dialog;
        g_dialog = new TfrmUserDictAdd(*TransSettings);
        g_dialogSettings = TransSettings;
    }
    return *g_dialog;
}

} // namespace wf
