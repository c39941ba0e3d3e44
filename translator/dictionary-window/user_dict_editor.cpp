/*
 * Shows one language pair's user dictionary as two linked lists and turns clicks into calls on
 * that dictionary. Choosing a pair sets the languages, has the pair's dictionaries opened, looks
 * up the subset holding the user dictionary and refills the lists. A headword's row number doubles
 * as its entry index, and m_rows maps a meanings row to subentry and meaning, so both must match
 * the dictionary before the next command reads them. Updates made from code block the headword
 * list's signals and then redraw the meanings explicitly. One shared window is kept for the
 * current settings object.
 */
#include "translator/dictionary-window/user_dict_editor.h"
#include "foundation/product/gui_text_ids.h"

#include "translator/dictionary-window/input_box.h"
#include "translator/dictionary-window/user_dict_export.h"
#include "translator/dictionary-window/user_word_dialog.h"

#include "dictionary/grammar/part_of_speech_texts.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/base/ask_interface.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/rich_text_routines.h"
#include "help/help_topics.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace wf {

namespace {

// The shared window, owned here: deleteEditor releases it and UserDictEditor may replace it. It is
// null before the first use.
TfrmUserDict* g_editor = nullptr;
// The settings object g_editor was built over, compared by address with TransSettings to notice
// that the program has switched to another one.
TTransSettings* g_editorSettings = nullptr;

// Runs as a Qt post routine while the application object is being destroyed, because a widget must
// not outlive it. Clearing the pointer makes a later lookup return null instead of a dangling
// address.
void deleteEditor() {
    delete g_editor;
    g_editor = nullptr;
}

} // namespace

// Builds both panels, then connects the signals, then registers with the settings. ApplyLanguage
// and WyswietlZnaczenia write to the widgets made above, so they come last. No pair is selected
// yet, which m_pair records as 0.
TfrmUserDict::TfrmUserDict(TTransSettings& settings, QWidget* parent) : QWidget(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmUserDict"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setMinimumSize(685, 350);
    // Hands back the same pointer with its own type, so a widget can be created, named and stored
    // in its field in one expression.
    auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    lblDirection = named(new QLabel(this), "lblDirection");
    cmbDirection = named(new QComboBox(this), "cmbDirection");
    cmbDirection->setMinimumWidth(200);
    top->addWidget(lblDirection);
    top->addSpacing(8);
    top->addWidget(cmbDirection);
    top->addStretch(1);
    layout->addLayout(top);

    // The standard panel: headwords left, the meanings and their buttons right, commands below.
    pnlDodajStandard = named(new QWidget(this), "pnlDodajStandard");
    auto* standard = new QVBoxLayout(pnlDodajStandard);
    standard->setContentsMargins(0, 0, 0, 0);
    splitter = named(new QSplitter(Qt::Horizontal, pnlDodajStandard), "splitter");
    pnlSlownik = named(new QWidget(splitter), "pnlSlownik");
    auto* wordPanel = new QVBoxLayout(pnlSlownik);
    wordPanel->setContentsMargins(0, 0, 0, 0);
    lsbSlownik = named(new QListWidget(pnlSlownik), "lsbSlownik");
    wordPanel->addWidget(lsbSlownik);
    auto* meaningsPanel = new QWidget(splitter);
    auto* meanings = new QVBoxLayout(meaningsPanel);
    meanings->setContentsMargins(0, 0, 0, 0);
    lsvZnaczenia = named(new QTreeWidget(meaningsPanel), "lsvZnaczenia");
    lsvZnaczenia->setRootIsDecorated(false);
    lsvZnaczenia->setColumnCount(2);
    lsvZnaczenia->setColumnWidth(0, 120);
    lsvZnaczenia->setColumnWidth(1, 260);
    lsvZnaczenia->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvZnaczenia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    meanings->addWidget(lsvZnaczenia, 3);
    auto* meaningButtons = new QHBoxLayout();
    btnDodajZnaczenie = named(new QPushButton(meaningsPanel), "btnDodajZnaczenie");
    btnUsunZnaczenie = named(new QPushButton(meaningsPanel), "btnUsunZnaczenie");
    btnEdytujZnaczenie = named(new QPushButton(meaningsPanel), "btnEdytujZnaczenie");
    meaningButtons->addWidget(btnDodajZnaczenie);
    meaningButtons->addWidget(btnEdytujZnaczenie);
    meaningButtons->addWidget(btnUsunZnaczenie);
    meaningButtons->addStretch(1);
    meanings->addLayout(meaningButtons);
    lblTlumaczWProfilach = named(new QLabel(meaningsPanel), "lblTlumaczWProfilach");
    memProfile = named(new QPlainTextEdit(meaningsPanel), "memProfile");
    memProfile->setReadOnly(true);
    memProfile->setMaximumHeight(60);
    meanings->addWidget(lblTlumaczWProfilach);
    meanings->addWidget(memProfile, 1);
    // Both panels are already children of the splitter. Adding them in this order fixes the
    // headwords as index 0 and the meanings as index 1, which the stretch factor and the sizes
    // below rely on; extra width goes to the meanings.
    splitter->addWidget(pnlSlownik);
    splitter->addWidget(meaningsPanel);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 460});
    standard->addWidget(splitter, 1);
    auto* commands = new QHBoxLayout();
    btnDodaj = named(new QPushButton(pnlDodajStandard), "btnDodaj");
    btnUsun = named(new QPushButton(pnlDodajStandard), "btnUsun");
    btnZmien = named(new QPushButton(pnlDodajStandard), "btnZmien");
    btnEksport = named(new QPushButton(pnlDodajStandard), "btnEksport");
    btnImport = named(new QPushButton(pnlDodajStandard), "btnImport");
    btnDodawanieSzybkie = named(new QPushButton(pnlDodajStandard), "btnDodawanieSzybkie");
    btnZamknij = named(new QPushButton(pnlDodajStandard), "btnZamknij");
    for (QPushButton* button : {btnDodaj, btnUsun, btnZmien, btnEksport, btnImport, btnDodawanieSzybkie})
        commands->addWidget(button);
    commands->addStretch(1);
    commands->addWidget(btnZamknij);
    standard->addLayout(commands);
    layout->addWidget(pnlDodajStandard, 1);

    // The quick panel: the memo of definitions and the codes of the classes.
    pnlDodajSzybko = named(new QWidget(this), "pnlDodajSzybko");
    auto* quick = new QVBoxLayout(pnlDodajSzybko);
    quick->setContentsMargins(0, 0, 0, 0);
    lblSzybkoTekst = named(new QLabel(pnlDodajSzybko), "lblSzybkoTekst");
    lblSzybkoTekst->setWordWrap(true);
    memDodajSzybko = named(new QPlainTextEdit(pnlDodajSzybko), "memDodajSzybko");
    lblSzybkoCzesciMowy = named(new QLabel(pnlDodajSzybko), "lblSzybkoCzesciMowy");
    lblSzybkoCzesciMowy->setWordWrap(true);
    // Plain text keeps Qt from looking for markup, so characters such as angle brackets appear
    // literally.
    lblSzybkoCzesciMowy->setTextFormat(Qt::PlainText);
    quick->addWidget(lblSzybkoTekst);
    quick->addWidget(memDodajSzybko, 1);
    quick->addWidget(lblSzybkoCzesciMowy);
    auto* quickButtons = new QHBoxLayout();
    btnDodajSzybko = named(new QPushButton(pnlDodajSzybko), "btnDodajSzybko");
    btnDodawanieStandardowe = named(new QPushButton(pnlDodajSzybko), "btnDodawanieStandardowe");
    btnZamknijSzybko = named(new QPushButton(pnlDodajSzybko), "btnZamknijSzybko");
    quickButtons->addWidget(btnDodajSzybko);
    quickButtons->addWidget(btnDodawanieStandardowe);
    quickButtons->addStretch(1);
    quickButtons->addWidget(btnZamknijSzybko);
    quick->addLayout(quickButtons);
    layout->addWidget(pnlDodajSzybko, 1);
    // Starts in standard mode. The call has to wait until here because it shows, hides and focuses
    // widgets of both panels.
    ShowQuickPanel(false);

    // The activated signal comes from a choice by the user, not from code changing the index, so
    // SetDirection can move the box's selection without being called again.
    connect(cmbDirection, &QComboBox::activated, this,
            [this](int index) { SetDirection(cmbDirection->itemData(index).toInt()); });
    // Methods that change the row themselves block this signal and call WyswietlZnaczenia
    // afterwards, which avoids drawing the meanings from a half-updated list.
    connect(lsbSlownik, &QListWidget::currentRowChanged, this, [this] { WyswietlZnaczenia(); });
    connect(lsvZnaczenia, &QTreeWidget::itemSelectionChanged, this, [this] { meaningSelectionChanged(); });
    connect(lsvZnaczenia, &QTreeWidget::itemDoubleClicked, this, [this] { btnEdytujZnaczenieClick(); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    connect(btnDodajZnaczenie, &QPushButton::clicked, this, [this] { btnDodajZnaczenieClick(); });
    connect(btnEdytujZnaczenie, &QPushButton::clicked, this, [this] { btnEdytujZnaczenieClick(); });
    connect(btnUsunZnaczenie, &QPushButton::clicked, this, [this] { btnUsunZnaczenieClick(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
    connect(btnZmien, &QPushButton::clicked, this, [this] { btnZmienClick(); });
    connect(btnEksport, &QPushButton::clicked, this, [this] { btnEksportClick(); });
    connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
    connect(btnDodawanieSzybkie, &QPushButton::clicked, this, [this] { ShowQuickPanel(true); });
    connect(btnDodawanieStandardowe, &QPushButton::clicked, this, [this] { ShowQuickPanel(false); });
    // Closing hides the window, since deletion on close is not requested here; the pair and the
    // typed definitions are still there when it is shown again.
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::close);
    connect(btnZamknijSzybko, &QPushButton::clicked, this, &QWidget::close);
    connect(btnDodajSzybko, &QPushButton::clicked, this, [this] { btnDodajSzybkoClick(); });
    connect(memDodajSzybko, &QPlainTextEdit::textChanged, this,
            [this] { btnDodajSzybko->setEnabled(!memDodajSzybko->toPlainText().isEmpty()); });
    // The memo starts empty and has not sent textChanged yet, so the first state is set by hand.
    btnDodajSzybko->setEnabled(false);

    // The settings object keeps the callbacks below and can outlive this window. The QPointer
    // turns null when the window is destroyed, so a late callback does nothing; capturing this
    // alone would leave a dangling pointer.
    QPointer<TfrmUserDict> self(this);
    m_settings.AddLoadListener([self] {
        if (self) self->ApplyOptions();
    });
    m_settings.AddSaveListener([self] {
        if (self) self->StoreOptions();
    });
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    // Before a pair is chosen there is nothing to list. An edit made in this window can also come
    // back through this notice, which is why the add and delete commands compare counts before
    // they touch a row.
    m_settings.AddUserDictChangedListener([self] {
        if (self && self->m_pair != 0) self->Refresh();
    });
    memDodajSzybko->installEventFilter(new TMappedKeyFilter(m_settings, this));
    ApplyLanguage();
    // With no headword selected this clears the meanings and disables the buttons that need an
    // entry.
    WyswietlZnaczenia();
}

// Defaulted here and not in the class because the unique_ptr members hold types the header merely
// forward-declares, and destroying them needs the full definitions. Members go before the QWidget
// base, so the owned dialogs have left the child list by the time the base deletes its children.
TfrmUserDict::~TfrmUserDict() = default;

// Neither the dialog set from outside nor the program's shared one is owned here, unlike the input
// box and the export dialog.
TfrmUserDictAdd& TfrmUserDict::addDialog() {
    return m_addDialog ? *m_addDialog : UserDictAddDialog();
}

// A box set from outside wins. Otherwise one is made on first need and kept, so later calls return
// the same object and HasModalRun asks the box that was just used.
TfrmOBWInputBox& TfrmUserDict::inputBox() {
    if (m_inputBox) return *m_inputBox;
    if (!m_ownInputBox) m_ownInputBox = std::make_unique<TfrmOBWInputBox>(m_settings, this);
    return *m_ownInputBox;
}

// Follows the same order as inputBox: the dialog set from outside, then an owned one made on first
// use with this window as parent.
TfrmUserDictExport& TfrmUserDict::exportDialog() {
    if (m_exportDialog) return *m_exportDialog;
    if (!m_ownExport) m_ownExport = std::make_unique<TfrmUserDictExport>(m_settings, this);
    return *m_ownExport;
}

// Null until a pair is set, and also when the pair has no subset or the subset has no user
// dictionary, so callers test the result. The pointer is borrowed, and the commands fetch it anew
// instead of storing it.
TTransMainDictionary* TfrmUserDict::UserDictionary() const {
    return m_subset ? m_subset->UserDictionary.get() : nullptr;
}

// Keeps the pair number as item data, so lookups depend on the number and not on the translated
// name. When m_pair is not listed, findData gives -1 and the box shows no selection.
void TfrmUserDict::fillPairs() {
    const QSignalBlocker block(cmbDirection);
    cmbDirection->clear();
    for (int pair : m_settings.Pairs.PairNumbers())
        cmbDirection->addItem(GetPairDisplayName(pair), pair);
    cmbDirection->setCurrentIndex(cmbDirection->findData(m_pair));
}

void TfrmUserDict::ApplyOptions() {
    // A stored position counts when its left edge is positive. Sizes are raised to the window's
    // minimum, so a stored 600 by 300 comes back as 685 by 350.
    if (m_settings.UserDictLeft > 0)
        setGeometry(m_settings.UserDictLeft, m_settings.UserDictTop, std::max(m_settings.UserDictWidth, 685),
                    std::max(m_settings.UserDictHeight, 350));
    if (m_settings.UserDictWordlistWidth > 0 && m_settings.UserDictWordlistWidth < width()) {
        // The splitter may have no width yet, in which case the window's width stands in. With a
        // total of 900 and a stored 250 the parts become 250 and 650. The bound of 1 keeps the
        // meanings from getting zero, which would collapse them.
        const int total = splitter->width() > 0 ? splitter->width() : width();
        splitter->setSizes({m_settings.UserDictWordlistWidth, std::max(1, total - m_settings.UserDictWordlistWidth)});
    }
    fillPairs();
}

void TfrmUserDict::StoreOptions() {
    // A maximized or minimized window does not show its normal size, so the values stored earlier
    // are kept.
    if (!m_settings.RememberWindowPosition || isMaximized() || isMinimized()) return;
    m_settings.UserDictLeft = geometry().left();
    m_settings.UserDictTop = geometry().top();
    m_settings.UserDictWidth = width();
    m_settings.UserDictHeight = height();
    m_settings.UserDictWordlistWidth = pnlSlownik->width();
}

void TfrmUserDict::ApplyLanguage() {
    const int language = m_settings.GUILang;
    QFont shown = font();
    // An empty name or a size of zero leaves that part of the current font as it is.
    if (!m_settings.FontInterface.Name.isEmpty()) shown.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) shown.setPointSize(m_settings.FontInterface.Size);
    setFont(shown);
    SetHelpContext(this, ProgramMode() == ProgramModeDictionary ? 2060 : 2500);
    setWindowTitle(GetGuiText(language, TGuiText::UserDictionaryEditor));
    btnDodaj->setText(m_settings.Texts.Text(TGuiText::Add));
    btnDodajSzybko->setText(m_settings.Texts.Text(TGuiText::Add));
    btnUsun->setText(m_settings.Texts.Text(TGuiText::Delete));
    btnZmien->setText(m_settings.Texts.Text(TGuiText::ChangeWord));
    btnZamknij->setText(m_settings.Texts.Text(TGuiText::Close));
    btnZamknijSzybko->setText(m_settings.Texts.Text(TGuiText::Close));
    lblDirection->setText(GetGuiText(language, TGuiText::DictionaryLabel));
    // Names are replaced in place when the box holds as many pairs as the settings. Otherwise, as
    // before its first filling, it is left to fillPairs, which fetches the names itself.
    if (cmbDirection->count() == int(m_settings.Pairs.PairNumbers().size())) {
        for (int i = 0; i < cmbDirection->count(); ++i)
            cmbDirection->setItemText(i, GetPairDisplayName(cmbDirection->itemData(i).toInt()));
        cmbDirection->setCurrentIndex(cmbDirection->findData(m_pair));
    }
    btnDodawanieSzybkie->setText(GetGuiText(language, TGuiText::EditorQuickMode));
    btnDodawanieStandardowe->setText(GetGuiText(language, TGuiText::EditorStandardMode));
    lblSzybkoTekst->setText(GetGuiText(language, TGuiText::EditorQuickHelp));
    // The codes list names the classes with their hot-key ampersands; here they only mark letters.
    QString classes = GetGuiText(language, TGuiText::EditorQuickClasses);
    classes.remove(u'&');
    lblSzybkoCzesciMowy->setText(classes);
    lsvZnaczenia->setHeaderLabels({GetGuiText(language, TGuiText::EditorColumnClass),
                                   GetGuiText(language, TGuiText::EditorColumnTranslation)});
    lblTlumaczWProfilach->setText(GetGuiText(language, TGuiText::TranslateInProfiles));
    btnDodajZnaczenie->setText(GetGuiText(language, TGuiText::EditorAddMeaning));
    btnUsunZnaczenie->setText(GetGuiText(language, TGuiText::EditorDeleteMeaning));
    btnEdytujZnaczenie->setText(GetGuiText(language, TGuiText::EditorEditMeaning));
    btnImport->setText(GetGuiText(language, TGuiText::ImportWords));
    btnEksport->setText(GetGuiText(language, TGuiText::ExportWords));
}

// Exactly one panel is switched on. The other is disabled as well as hidden, and the focus goes to
// the memo or the headword list, whichever belongs to the chosen mode.
void TfrmUserDict::ShowQuickPanel(bool quick) {
    pnlDodajSzybko->setVisible(quick);
    pnlDodajSzybko->setEnabled(quick);
    pnlDodajStandard->setVisible(!quick);
    pnlDodajStandard->setEnabled(!quick);
    if (quick)
        memDodajSzybko->setFocus();
    else
        lsbSlownik->setFocus();
}

// A pair that is already current, or that does not decode to two non-negative languages, leaves
// the window as it was. The pair and its two languages are stored together after that test, so
// they stay in step.
void TfrmUserDict::SetDirection(int pair) {
    if (pair == m_pair) return;
    int source = -1, target = -1;
    DecodeLanguagePair(pair, source, target);
    if (source < 0 || target < 0) return;
    m_pair = pair;
    m_source = source;
    m_target = target;
    // A pair the box does not list triggers a refill; the next line covers the case where it was
    // listed already.
    if (cmbDirection->findData(pair) < 0) fillPairs();
    cmbDirection->setCurrentIndex(cmbDirection->findData(pair));
    constexpr int NameAndSize = FontPartName | FontPartSize;
    AssignEditFont(lsbSlownik, m_settings.FontInterface, NameAndSize);
    AssignEditFont(lsvZnaczenia, m_settings.FontInterface, NameAndSize);
    AssignEditFont(memDodajSzybko, m_settings.FontInterface, NameAndSize);
    // Stored under the key filter's property name and renewed with the pair, since a quick
    // definition begins with a word of the source language.
    memDodajSzybko->setProperty(TMappedKeyFilter::LanguageProperty, m_source);
    // A connected receiver takes over the opening, and the settings' hook serves when there is
    // none, so one change of pair makes one request. The same flag decides below whether the add
    // dialog's requests are forwarded; the unique connection keeps repeated pair changes from
    // forwarding them twice.
    const bool opener = isSignalConnected(QMetaMethod::fromSignal(&TfrmUserDict::openDictionarySetRequested));
    if (opener) {
        emit openDictionarySetRequested(m_source, m_target);
    } else if (m_settings.OpenPairDictionariesHook) {
        m_settings.OpenPairDictionariesHook(pair);
    }
    // Looked up after the opening request, so that dictionaries opened by it can be found. The
    // window does not own the subset.
    m_subset = DictionariesSets().SubsetForLanguages(m_source, m_target, UserEditingSubset);
    // The add dialog opens its pair's dictionaries the way the editor does.
    if (opener)
        connect(&addDialog(), &TfrmUserDictAdd::openDictionarySetRequested, this,
                &TfrmUserDict::openDictionarySetRequested, Qt::UniqueConnection);
    Refresh();
    // A hidden window or the quick mode leaves the focus where it is.
    if (isVisible() && isEnabled() && lsbSlownik->isVisible()) lsbSlownik->setFocus();
}

void TfrmUserDict::Open(int pair) {
    ShowQuickPanel(false);
    SetDirection(pair);
    // SetDirection returns early for an unchanged pair, so this call is what brings the lists up
    // to date when the window is reopened on the same pair.
    Refresh();
    show();
    raise();
    activateWindow();
}

void TfrmUserDict::Refresh() {
    if (m_pair == 0) return;
    // Read before WyswietlSlowa, which clears the list and with it the current row.
    const int old = lsbSlownik->currentRow();
    WyswietlSlowa();
    const int count = lsbSlownik->count();
    {
        // With 5 words left, an old row 3 is kept, while an old row 7 or no row falls back to 0.
        // The signal is blocked so that the meanings are drawn once, by the call below.
        const QSignalBlocker block(lsbSlownik);
        if (count == 0)
            lsbSlownik->setCurrentRow(-1);
        else
            lsbSlownik->setCurrentRow(old >= 0 && old < count ? old : 0);
    }
    WyswietlZnaczenia();
}

// Lists the headwords in entry order, so row i is entry i. It leaves no dependable current row:
// callers select one and then redraw the meanings.
void TfrmUserDict::WyswietlSlowa() {
    const QSignalBlocker block(lsbSlownik);
    // Painting stays off between the clearing and the single addItems call, so a long dictionary
    // is not redrawn in its intermediate states.
    lsbSlownik->setUpdatesEnabled(false);
    lsbSlownik->clear();
    if (TTransMainDictionary* dictionary = UserDictionary()) {
        QStringList words;
        words.reserve(dictionary->Count());
        for (int i = 0; i < dictionary->Count(); ++i)
            {
            const TTransDictionaryEntry* entry = dictionary->GetEntry(i);
            // A null entry still gets an empty row; skipping it would shift the later rows away
            // from their entry indexes.
            words.append(entry ? ToScriptSpellingIfNonLatin(entry->Headword, m_source) : QString());
        }
        lsbSlownik->addItems(words);
    }
    lsbSlownik->setUpdatesEnabled(true);
}

// Flattens the selected entry into rows and appends to m_rows and m_profileTexts in step with the
// tree. A first subentry with two meanings and a second with one give rows 0, 1 and 2, mapped to
// (0,0), (0,1) and (1,0). Without an entry the table stays empty.
void TfrmUserDict::WyswietlZnaczenia() {
    {
        // Unblocked, the clearing could report a selection change while m_rows still describes the
        // old rows.
        const QSignalBlocker block(lsvZnaczenia);
        lsvZnaczenia->clear();
    }
    memProfile->clear();
    m_profileTexts.clear();
    m_rows.clear();
    const int row = lsbSlownik->currentRow();
    TTransMainDictionary* dictionary = UserDictionary();
    const TTransDictionaryEntry* entry = row >= 0 && dictionary ? dictionary->GetEntry(row) : nullptr;
    if (entry) {
        for (int i = 0; i < entry->Subentries.Count(); ++i) {
            const TTransDictionarySubentry* subentry = entry->Subentries.Items(i);
            // A non-empty qual takes precedence over the subentry's Code when the abbreviation is
            // chosen.
            const QString code = subentry->UserInfo.qual.isEmpty() ? subentry->Code : subentry->UserInfo.qual;
            const QString abbreviation = GrammarCodeAbbreviation(code, quint8(m_source), quint8(m_settings.GUILang));
            for (int j = 0; j < subentry->Meanings.Count(); ++j) {
                const TTransDictionaryMeaning* meaning = subentry->Meanings.Items(j);
                auto* item = new QTreeWidgetItem(lsvZnaczenia);
                item->setText(0, abbreviation);
                item->setText(1, ToScriptSpellingIfNonLatin(meaning->TranslationsText(), m_target));
                m_rows.append({i, j});
                QStringList names;
                for (int p = 0; p < m_settings.Topics.Count(); ++p) {
                    const TProfilTekstu* profile = m_settings.Topics.GetItem(p);
                    // The code serves as a bit position in the qualifier set, so its range is
                    // checked first; a profile with code -1 or 256 is passed over before test is
                    // reached.
                    if (profile->Code >= 0 && profile->Code <= 255 && meaning->Qualifiers.test(std::size_t(profile->Code)))
                        names.append(ToScriptSpellingIfNonLatin(profile->Name, m_settings.GUILang));
                }
                m_profileTexts.append(names.join(QStringLiteral(", ")));
            }
        }
    }
    const bool selected = entry != nullptr;
    btnUsun->setEnabled(selected);
    btnZmien->setEnabled(selected);
    btnDodajZnaczenie->setEnabled(selected);
    // The tree was cleared with its signals blocked, so the meaning buttons and the profile text
    // are brought up to date here.
    meaningSelectionChanged();
}

void TfrmUserDict::meaningSelectionChanged() {
    QTreeWidgetItem* item = lsvZnaczenia->currentItem();
    // An item can be current without being selected, so both are required. A row outside m_rows
    // counts as no selection: the two buttons go off and the profile text is emptied.
    const int row = item && item->isSelected() ? lsvZnaczenia->indexOfTopLevelItem(item) : -1;
    const bool selected = row >= 0 && row < m_rows.size();
    btnUsunZnaczenie->setEnabled(selected);
    btnEdytujZnaczenie->setEnabled(selected);
    memProfile->setPlainText(selected && row < m_profileTexts.size() ? m_profileTexts[row] : QString());
}

void TfrmUserDict::showRefusal() {
    TTransMainDictionary* dictionary = UserDictionary();
    if (dictionary && !dictionary->LastEditError.isEmpty())
        ShowUserDictMessage(this, dictionary->LastEditError, AskAlignCentre);
}

void TfrmUserDict::btnDodajClick() {
    if (m_pair == 0) return;
    const int entry = addDialog().AddWord(m_pair, QString());
    // A negative result ends the command with the lists untouched; otherwise it is the index of
    // the entry to select.
    if (entry < 0) return;
    TTransMainDictionary* dictionary = UserDictionary();
    // With 10 rows and 11 entries the word is inserted at its index. If a change notice has
    // already refreshed the list, or an existing word merely gained a meaning, the counts match
    // and a duplicate row is avoided.
    if (dictionary && lsbSlownik->count() < dictionary->Count()) {
        const QSignalBlocker block(lsbSlownik);
        const TTransDictionaryEntry* added = dictionary->GetEntry(entry);
        lsbSlownik->insertItem(entry, added ? ToScriptSpellingIfNonLatin(added->Headword, m_source) : QString());
    }
    {
        const QSignalBlocker block(lsbSlownik);
        lsbSlownik->setCurrentRow(entry);
    }
    WyswietlZnaczenia();
}

void TfrmUserDict::btnDodajZnaczenieClick() {
    const QListWidgetItem* item = lsbSlownik->currentItem();
    if (!item || m_pair == 0) return;
    // The shown headword is passed on as the word to extend. The headword list keeps its
    // selection, so redrawing the meanings is enough.
    if (addDialog().AddWord(m_pair, item->text()) >= 0) WyswietlZnaczenia();
}

void TfrmUserDict::btnEdytujZnaczenieClick() {
    const int row = lsvZnaczenia->indexOfTopLevelItem(lsvZnaczenia->currentItem());
    const int entry = lsbSlownik->currentRow();
    // With no current item indexOfTopLevelItem gives -1, which is rejected here before m_rows is
    // read.
    if (row < 0 || row >= m_rows.size() || entry < 0) return;
    if (addDialog().EditMeaning(m_pair, entry, m_rows[row].first, m_rows[row].second)) WyswietlZnaczenia();
}

void TfrmUserDict::btnUsunZnaczenieClick() {
    const int row = lsvZnaczenia->indexOfTopLevelItem(lsvZnaczenia->currentItem());
    const int entry = lsbSlownik->currentRow();
    TTransMainDictionary* dictionary = UserDictionary();
    if (!dictionary || row < 0 || row >= m_rows.size() || entry < 0) return;
    if (dictionary->DeleteMeaning(entry, m_rows[row].first, m_rows[row].second)) WyswietlZnaczenia();
    // The entry is fetched again after the deletion. If its last subentry is gone, the headword
    // has nothing left to show and is removed the way the Delete button does it, which works on
    // the same current row.
    const TTransDictionaryEntry* left = dictionary->GetEntry(entry);
    if (left && left->Subentries.Count() == 0) btnUsunClick();
}

void TfrmUserDict::btnUsunClick() {
    const int row = lsbSlownik->currentRow();
    TTransMainDictionary* dictionary = UserDictionary();
    if (!dictionary || row < 0) return;
    dictionary->Delete(row);
    {
        const QSignalBlocker block(lsbSlownik);
        // takeItem passes ownership to the caller, hence the delete. If a refresh during Delete
        // has already dropped the row, the counts match and this is skipped; otherwise a
        // neighbouring word would vanish from the list.
        if (dictionary->Count() < lsbSlownik->count()) delete lsbSlownik->takeItem(row);
        if (lsbSlownik->count() > 0)
            lsbSlownik->setCurrentRow(std::max(0, row - 1));
        else
            lsbSlownik->setCurrentRow(-1);
    }
    WyswietlZnaczenia();
}

void TfrmUserDict::btnZmienClick() {
    const QListWidgetItem* item = lsbSlownik->currentItem();
    TTransMainDictionary* dictionary = UserDictionary();
    if (!item || !dictionary) return;
    const int row = lsbSlownik->currentRow();
    const QString old = item->text();
    QString text = old;
    int renamed = -1;
    // A refused headword is explained and the box opens again on what was typed.
    for (;;) {
        if (!inputBox().InputText(m_pair, text)) return;
        const QString trimmed = text.trimmed();
        // Blank text and the unchanged headword both count as giving up, so the dictionary is not
        // asked to rename.
        if (trimmed.isEmpty() || trimmed == old) return;
        renamed = dictionary->RenameEntry(row, trimmed);
        if (renamed >= 0) break;
        showRefusal();
        // A replaced modal run ends after one refusal, as it could return the same text without
        // end. An empty reason ends the loop too, because nothing was explained to the user.
        if (inputBox().HasModalRun() || dictionary->LastEditError.isEmpty()) return;
    }
    // RenameEntry returns the entry's index, which need not be the old row, so the list is rebuilt
    // and that index selected.
    WyswietlSlowa();
    {
        const QSignalBlocker block(lsbSlownik);
        lsbSlownik->setCurrentRow(renamed);
    }
    WyswietlZnaczenia();
}

void TfrmUserDict::btnEksportClick() {
    if (TTransMainDictionary* dictionary = UserDictionary()) exportDialog().Export(dictionary);
}

void TfrmUserDict::btnImportClick() {
    TTransMainDictionary* dictionary = UserDictionary();
    if (!dictionary) return;
    exportDialog().Import(dictionary);
    Refresh();
}

void TfrmUserDict::btnDodajSzybkoClick() {
    TTransMainDictionary* dictionary = UserDictionary();
    if (!dictionary) return;
    QString text = memDodajSzybko->toPlainText();
    int count = 0;
    // Both text and count are read back after the call: the text returns to the memo as what is
    // left over, and the count goes into the message.
    dictionary->MergeEntryLine(text, count, m_settings.GUILang);
    memDodajSzybko->setPlainText(text);
    QString format = GetGuiText(m_settings.GUILang, TGuiText::EditorWordsAdded);
    if (!text.trimmed().isEmpty()) format += GetGuiText(m_settings.GUILang, TGuiText::EditorLeftOver);
    // The number is filled in after the second sentence may have been appended, so the replacement
    // covers both parts.
    ShowUserDictMessage(this, format.replace(QStringLiteral("%d"), QString::number(count)), AskAlignCentre);
    if (count > 0) Refresh();
}

// Gives null when the settings object has been replaced, even while the old window still exists,
// so callers do not get a window built over other settings.
TfrmUserDict* ExistingUserDictEditor() { return g_editorSettings == TransSettings ? g_editor : nullptr; }

TfrmUserDict& UserDictEditor() {
    if (!g_editor || g_editorSettings != TransSettings) {
        // Registered when there is no window yet. Replacing a window for new settings relies on
        // the routine registered earlier, so it is not added twice.
        if (!g_editor) qAddPostRoutine(deleteEditor);
        // Deleting null has no effect, so the first use and a replacement share these lines.
        delete g_editor;
        g_editor = new TfrmUserDict(*TransSettings);
        g_editorSettings = TransSettings;
    }
    return *g_editor;
}

} // namespace wf
