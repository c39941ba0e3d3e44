/*
 * Holds two dialogs of the test tool: one for the diagnostic options and batch checks, the other
 * for translating between two marks. The options dialog copies the settings into its controls each
 * time it is shown and writes them back only on OK. Its check buttons ask for file names, run the
 * checks of m_checks on the calling thread and save the lines. While a check runs, its progress
 * signal updates the label and lets waiting events through, which is how the stop button gets its
 * turn. The second dialog only collects values, and its OK button is enabled when the marks can be
 * used.
 */
#include "program-ui/tester_windows.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/settings/trans_settings.h"
#include "program-ui/word_frequency_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Values 8 and 64 in DiagnosticFlags, the byte that also holds the frequency window's tracking
// bit, so each switch is written alone.
constexpr quint8 SpecialTranslationBit = 1 << 3;
constexpr quint8 AlignerMarksBit = 1 << 6;

void setBit(quint8& flags, quint8 bit, bool on) {
    // With flags 0x50 and bit 0x08, switching on gives 0x58 and switching off leaves 0x50. The
    // casts are needed because the operators yield int.
    flags = on ? quint8(flags | bit) : quint8(flags & ~bit);
}

} // namespace

const QStringList& TfrmTester::ShowInCodeItems() {
    // An item's position is its index in the settings' DiagnosticSwitches. Moving or inserting a
    // text would make stored switches apply to other items.
    static const QStringList items = {u"Kod"_s, u"Rdz"_s, u"Lba"_s,   u"RdzDoc"_s, u"LbaDoc"_s,
                                      u"Pn"_s,  u"Vt"_s,  u"VtDoc"_s, u"PnDoc"_s,  u"Neg"_s};
    return items;
}

TfrmTester::TfrmTester(QWidget* parent) : QDialog(parent) {
    setWindowTitle(u"Testy"_s);
    // CustomizeWindowHint turns off the default title bar parts, so only the ones listed here
    // appear.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* showLabel = new QLabel(u"Pokazuj w kodzie tłumaczenia:"_s, this);
    clbPokazWKodzie = new QListWidget(this);
    // Three columns of at most four items, filled column by column.
    clbPokazWKodzie->setFlow(QListView::TopToBottom);
    // With room for four rows, the ten items wrap into columns of 4, 4 and 2.
    clbPokazWKodzie->setWrapping(true);
    clbPokazWKodzie->setResizeMode(QListView::Adjust);
    clbPokazWKodzie->setUniformItemSizes(true);
    for (const QString& text : ShowInCodeItems()) {
        // Giving the list to the constructor adds the item and makes the list its owner.
        auto* item = new QListWidgetItem(text, clbPokazWKodzie);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // A list item shows its check box only once a check state has been set.
        item->setCheckState(Qt::Unchecked);
    }
    // Measured after the items are added, since an empty list has no row to take the height from.
    const int rowHeight = clbPokazWKodzie->sizeHintForRow(0);
    clbPokazWKodzie->setGridSize(QSize(110, rowHeight + 2));
    // Three columns of 110 make 330 pixels, plus the frame on both sides and 4 spare. The scroll
    // bars are switched off below, so this size must hold all the items.
    clbPokazWKodzie->setFixedSize(3 * 110 + 2 * clbPokazWKodzie->frameWidth() + 4,
                                  4 * (rowHeight + 2) + 2 * clbPokazWKodzie->frameWidth() + 4);
    clbPokazWKodzie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clbPokazWKodzie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    showLabel->setBuddy(clbPokazWKodzie);

    chbTlumaczSpec = new QCheckBox(u"Tłumacz specjalnie"_s, this);
    edtNieznane = new QLineEdit(this);
    edtZaznaczSymPref = new QLineEdit(this);
    edtZaznaczSymInne = new QLineEdit(this);
    auto* commentsLabel = new QLabel(u"Tylko komentarze (oddzielone |, puste = wszystkie):"_s, this);
    edtTylkoKomentarze = new QLineEdit(this);
    commentsLabel->setBuddy(edtTylkoKomentarze);
    chbTestyPokazZwroty = new QCheckBox(u"Pokaż zwroty"_s, this);
    chbOznaczAligner = new QCheckBox(u"Oznacz dla alignera"_s, this);

    btnWymowaRu = new QPushButton(u"btnWymowaRu"_s, this);
    btnWymowaSprawdz = new QPushButton(u"btnWymowaSprawdz"_s, this);
    btnStop = new QPushButton(u"btnStop"_s, this);
    btnTeksty = new QPushButton(u"btnTeksty"_s, this);
    lblWymowaRu = new QLabel(this);
    lblWymowaRu->setMinimumWidth(200);
    btnOK = new QPushButton(u"OK"_s, this);
    btnOK->setDefault(true);
    btnAnuluj = new QPushButton(u"Anuluj"_s, this);
    // Push buttons in a dialog are auto-default from the start, and one with the focus would take
    // the Enter key. Switched off for all and then on for OK, Enter goes to OK.
    for (QPushButton* button : {btnWymowaRu, btnWymowaSprawdz, btnStop, btnTeksty, btnOK, btnAnuluj})
        button->setAutoDefault(false);
    btnOK->setAutoDefault(true);

    connect(btnWymowaRu, &QPushButton::clicked, this, [this] { btnWymowaRuClick(); });
    connect(btnWymowaSprawdz, &QPushButton::clicked, this, [this] { btnWymowaSprawdzClick(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
    connect(btnTeksty, &QPushButton::clicked, this, [this] { btnTekstyClick(); });
    // The settings are stored before accept, so whoever waits for the dialog's result finds them
    // up to date.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        StoreToSettings();
        accept();
    });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { reject(); });

    connect(&m_checks, &TTesterChecks::progress, this, [this](const QString& text) {
        lblWymowaRu->setText(text);
        // The checks run in the window's own thread; without this call the label would not be
        // redrawn and a click on the stop button would wait until the check had ended. It also
        // lets other clicks in, which is why the check buttons test Running first.
        QCoreApplication::processEvents();
    });

    const std::pair<QObject*, const char*> parts[] = {{clbPokazWKodzie, "clbPokazWKodzie"},
                                                      {chbTlumaczSpec, "chbTlumaczSpec"},
                                                      {edtNieznane, "edtNieznane"},
                                                      {edtZaznaczSymPref, "edtZaznaczSymPref"},
                                                      {edtZaznaczSymInne, "edtZaznaczSymInne"},
                                                      {edtTylkoKomentarze, "edtTylkoKomentarze"},
                                                      {chbTestyPokazZwroty, "chbTestyPokazZwroty"},
                                                      {chbOznaczAligner, "chbOznaczAligner"},
                                                      {btnWymowaRu, "btnWymowaRu"},
                                                      {btnWymowaSprawdz, "btnWymowaSprawdz"},
                                                      {btnStop, "btnStop"},
                                                      {btnTeksty, "btnTeksty"},
                                                      {lblWymowaRu, "lblWymowaRu"},
                                                      {btnOK, "btnOK"},
                                                      {btnAnuluj, "btnAnuluj"}};
    // The fields are private, so outside code finds the parts by these names; renaming one breaks
    // such a search.
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(showLabel);
    layout->addWidget(clbPokazWKodzie);
    layout->addWidget(chbTlumaczSpec);
    auto* marks = new QFormLayout;
    marks->addRow(u"Zaznacz nieznane:"_s, edtNieznane);
    marks->addRow(u"Zaznacz sym. pref.:"_s, edtZaznaczSymPref);
    marks->addRow(u"Zaznacz sym. inne:"_s, edtZaznaczSymInne);
    layout->addLayout(marks);
    layout->addWidget(commentsLabel);
    layout->addWidget(edtTylkoKomentarze);
    auto* switches = new QHBoxLayout;
    switches->addWidget(chbTestyPokazZwroty);
    switches->addWidget(chbOznaczAligner);
    switches->addStretch();
    layout->addLayout(switches);
    auto* checks = new QGridLayout;
    checks->addWidget(btnWymowaRu, 0, 0);
    checks->addWidget(btnWymowaSprawdz, 0, 1);
    checks->addWidget(btnStop, 1, 0);
    checks->addWidget(btnTeksty, 1, 1);
    layout->addLayout(checks);
    layout->addWidget(lblWymowaRu);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnuluj);
    layout->addLayout(buttons);
    // Taken last, when the layout knows all its parts and the size hint is complete.
    setFixedSize(sizeHint());
}

TfrmTester::~TfrmTester() = default;

void TfrmTester::showEvent(QShowEvent* event) {
    // Reading the settings at each show discards edits left behind by a cancelled visit. The three
    // mark fields are not part of the settings and keep their text.
    LoadFromSettings();
    QDialog::showEvent(event);
}

void TfrmTester::done(int result) {
    // A check still running when the window closes ends with the line at hand and saves what it has.
    m_checks.RequestStop();
    // Both accept and reject arrive here, so the stop request above covers OK, Cancel and closing
    // the window.
    QDialog::done(result);
}

QString TfrmTester::UnknownMark() const {
    // Returned as typed, blanks included, so a mark may begin or end with a space; the same holds
    // for the two marks below.
    return edtNieznane->text();
}

QString TfrmTester::PrefixMark() const {
    return edtZaznaczSymPref->text();
}

QString TfrmTester::OtherMark() const {
    return edtZaznaczSymInne->text();
}

void TfrmTester::LoadFromSettings() {
    if (!TransSettings) return;
    const TTransSettings& settings = *TransSettings;
    // Runs over the list's items, so DiagnosticSwitches must have a place for each of the ten.
    for (int i = 0; i < clbPokazWKodzie->count(); ++i)
        clbPokazWKodzie->item(i)->setCheckState(settings.DiagnosticSwitches[size_t(i)] ? Qt::Checked
                                                                                       : Qt::Unchecked);
    chbTlumaczSpec->setChecked(settings.DiagnosticFlags & SpecialTranslationBit);
    // This filter is plain text with "|" between the comments; an empty one stands for all of
    // them, as the field's label says.
    edtTylkoKomentarze->setText(settings.DiagnosticMarkerFilter);
    chbTestyPokazZwroty->setChecked(settings.DiagnosticShowPhrases);
    chbOznaczAligner->setChecked(settings.DiagnosticFlags & AlignerMarksBit);
}

void TfrmTester::StoreToSettings() {
    // Without settings OK still closes the window, but nothing is kept.
    if (!TransSettings) return;
    TTransSettings& settings = *TransSettings;
    for (int i = 0; i < clbPokazWKodzie->count(); ++i)
        settings.DiagnosticSwitches[size_t(i)] = clbPokazWKodzie->item(i)->checkState() == Qt::Checked;
    // Changes this one bit in place; the aligner bit further down is handled in the same way.
    setBit(settings.DiagnosticFlags, SpecialTranslationBit, chbTlumaczSpec->isChecked());
    // Only the outer blanks go: " a | b " becomes "a | b". A field with nothing but blanks becomes
    // empty.
    settings.DiagnosticMarkerFilter = edtTylkoKomentarze->text().trimmed();
    settings.DiagnosticShowPhrases = chbTestyPokazZwroty->isChecked();
    setBit(settings.DiagnosticFlags, AlignerMarksBit, chbOznaczAligner->isChecked());
}

TDictionariesSubset* TfrmTester::dictionaries() const {
    // A subset supplied by the prompts is taken before the settings are looked at.
    if (TDictionariesSubset* subset = m_prompts ? m_prompts->Dictionaries() : nullptr) return subset;
    const int pair = TransSettings ? TransSettings->TranslationPairTrans : 0;
    // Null when no pair is set. Both callers pass that on, and the checks accept a missing
    // dictionary.
    return pair > 0 ? DictionariesSets().SubsetForPair(pair, 1) : nullptr;
}

QString TfrmTester::askOpenFile() {
    // An optional that holds an empty name is an answer too: the caller takes it as cancelled and
    // no dialog opens. Only an empty optional leads to the dialog.
    if (std::optional<QString> name = m_prompts ? m_prompts->AskOpenFile() : std::nullopt) return *name;
    return QFileDialog::getOpenFileName(this, windowTitle(), QString(),
                                        u"Pliki tekstowe (*.txt);;Wszystkie pliki (*)"_s);
}

QString TfrmTester::askSaveFile() {
    if (std::optional<QString> name = m_prompts ? m_prompts->AskSaveFile() : std::nullopt) return *name;
    return QFileDialog::getSaveFileName(this, windowTitle(), QString(),
                                        u"Pliki tekstowe (*.txt);;Wszystkie pliki (*)"_s);
}

void TfrmTester::showMessage(const QString& text) {
    // The message box appears when there are no prompts or when ShowMessage returns false, so the
    // text is shown in one place only.
    if (!m_prompts || !m_prompts->ShowMessage(text)) QMessageBox::information(this, windowTitle(), text);
}

void TfrmTester::btnWymowaRuClick() {
    // A click can arrive while a check is handling events; a second run would share the running
    // and stop flags of the first.
    if (m_checks.Running()) return;
    // The name is asked for before the work, so a cancelled dialog costs no run through the
    // dictionary.
    const QString fileName = askSaveFile();
    if (fileName.isEmpty()) return;
    TDictionariesSubset* subset = dictionaries();
    // The check only borrows the dictionary, which stays owned by its subset. Without a subset the
    // list is empty and an empty result is saved.
    const QStringList lines = m_checks.PronunciationList(subset ? subset->MainDictionary.get() : nullptr);
    // A run that was stopped is saved as well, with the lines collected so far, and ends with the
    // same message.
    const bool saved = WriteWordFrequencyLines(fileName, lines);
    showMessage(saved ? u"End !"_s : u"Nie można zapisać pliku %1."_s.arg(fileName));
}

void TfrmTester::btnWymowaSprawdzClick() {
    if (m_checks.Running()) return;
    const QString input = askOpenFile();
    if (input.isEmpty()) return;
    // Both names are settled before any reading, and cancelling either one leaves the files
    // untouched.
    const QString output = askSaveFile();
    if (output.isEmpty()) return;
    QStringList lines;
    // The input is read completely here, before HeardTest makes its first save.
    if (!ReadTesterLines(input, lines)) {
        showMessage(u"Nie można odczytać pliku %1."_s.arg(input));
        return;
    }
    TDictionariesSubset* subset = dictionaries();
    const QString written = m_checks.HeardTest(lines, subset, output);
    // "End !" also covers a result that went to the second name; the error text gives both names
    // because it appears only when both saves failed.
    showMessage(!written.isEmpty() ? u"End !"_s
                                   : u"Nie można zapisać pliku %1 ani %2."_s.arg(output, output + u'a'));
}

void TfrmTester::btnStopClick() {
    // Only a running check is stopped: a stop pressed between checks is not kept for the next one.
    m_checks.RequestStop();
}

void TfrmTester::btnTekstyClick() {
    const QString fileName = askSaveFile();
    if (fileName.isEmpty()) return;
    // The report is built and written in one go, without m_checks, so the stop button has no
    // effect on it. Only a failed save brings a message.
    if (!WriteWordFrequencyLines(fileName, InterfaceTextReport(InterfaceTextTable())))
        showMessage(u"Nie można zapisać pliku %1."_s.arg(fileName));
}

// ---- TfrmTesterDialog ----

TfrmTesterDialog::TfrmTesterDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(u"Tester 2 - tłumacz od znaku do znaku"_s);
    // No close button is asked for, and the dialog has no Cancel; Escape still rejects it as in
    // any QDialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    edtZnakOd = new QLineEdit(this);
    edtZnakDo = new QLineEdit(this);
    edtZnakNieprzetlumaczone = new QLineEdit(this);
    chbEnterZnakDo = new QCheckBox(u"ENTER = do znaku"_s, this);
    // Ticked from the start, so a start mark alone is enough to enable OK.
    chbEnterZnakDo->setChecked(true);
    chbInicjalizuj = new QCheckBox(u"Inicjalizuj"_s, this);
    chbInicjalizuj->setChecked(true);
    btnOK = new QPushButton(u"OK"_s, this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
    const std::pair<QObject*, const char*> parts[] = {{edtZnakOd, "edtZnakOd"},
                                                      {edtZnakDo, "edtZnakDo"},
                                                      {edtZnakNieprzetlumaczone, "edtZnakNieprzetlumaczone"},
                                                      {chbEnterZnakDo, "chbEnterZnakDo"},
                                                      {chbInicjalizuj, "chbInicjalizuj"},
                                                      {btnOK, "btnOK"}};
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));
    // Connected after the boxes got their first state, so building the dialog does not trigger
    // these; the call near the end of the constructor sets the button once. The field for
    // untranslated text is not connected because it plays no part in the decision.
    connect(edtZnakOd, &QLineEdit::textChanged, this, [this] { UpdateOkButton(); });
    connect(edtZnakDo, &QLineEdit::textChanged, this, [this] { UpdateOkButton(); });
    connect(chbEnterZnakDo, &QCheckBox::toggled, this, [this] { UpdateOkButton(); });

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(u"Tłumacz od znaku:"_s, edtZnakOd);
    fields->addRow(u"Tłumacz do znaku:"_s, edtZnakDo);
    fields->addRow(QString(), chbEnterZnakDo);
    fields->addRow(u"Zaznacz nieprzetłumaczone znakiem: "_s, edtZnakNieprzetlumaczone);
    fields->addRow(QString(), chbInicjalizuj);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);
    // Both marks are still empty here, so OK starts out disabled.
    UpdateOkButton();
    setFixedSize(sizeHint());
}

TfrmTesterDialog::~TfrmTesterDialog() = default;

void TfrmTesterDialog::showEvent(QShowEvent* event) {
    UpdateOkButton();
    QDialog::showEvent(event);
}

QString TfrmTesterDialog::StartMark() const {
    // Trimmed in the same way as in UpdateOkButton, so the caller gets exactly the text that was
    // checked there.
    return edtZnakOd->text().trimmed();
}

QString TfrmTesterDialog::EndMark() const {
    // May be empty when OK was pressed; EndMarkAtLineEnd is then true and the caller has to use
    // the line end instead.
    return edtZnakDo->text().trimmed();
}

QString TfrmTesterDialog::UntranslatedMark() const {
    // Not trimmed, unlike the start and end marks, so blanks around the mark are kept.
    return edtZnakNieprzetlumaczone->text();
}

bool TfrmTesterDialog::EndMarkAtLineEnd() const {
    return chbEnterZnakDo->isChecked();
}

bool TfrmTesterDialog::Reinitialise() const {
    return chbInicjalizuj->isChecked();
}

void TfrmTesterDialog::UpdateOkButton() {
    const QString from = edtZnakOd->text().trimmed();
    const QString to = edtZnakDo->text().trimmed();
    // "[" with no end mark passes while the box is ticked, since "[" differs from the empty text.
    // "#" for both marks is refused even with the box ticked, because start and end could not be
    // told apart. An empty start mark is refused whatever else is set.
    btnOK->setEnabled(!from.isEmpty() && (!to.isEmpty() || chbEnterZnakDo->isChecked()) && from != to);
}

} // namespace wf
