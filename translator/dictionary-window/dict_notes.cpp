/*
 * Shows the user's notes for one language pair and writes edits straight back to the pair's notes
 * store. SetPair has the dictionaries opened, takes the subset that holds the notes and calls
 * fillList, which copies the headwords into the list. From then on row i of the list stands for
 * entry i of the store, and selectedHeadword, AddNote and deleteNote depend on that match.
 * rowClicked brings the controls and the memo into line with the selected row, and memoChanged
 * carries typed text the other way. Methods that change the list under m_busy call rowClicked
 * themselves afterwards, because the list's own signal is ignored meanwhile.
 */
#include "translator/dictionary-window/dict_notes.h"
#include "foundation/product/gui_text_ids.h"

#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/base/ask_interface.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/rich_text_routines.h"
#include "help/help_topics.h"
#include "translator/dictionary-window/dictionary_window_interface.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <mutex>

namespace wf {

namespace {

constexpr int NotesSubsetId = 2;

// The busy flag set for the lifetime of a change the window makes itself.
class NotesBusyScope {
public:
    // The earlier value is kept and put back, so scopes can nest: AddNote holds one while fillList
    // and rowClicked open their own, and the flag stays true until the outermost scope ends.
    explicit NotesBusyScope(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~NotesBusyScope() { m_flag = m_was; }
    NotesBusyScope(const NotesBusyScope&) = delete;
    NotesBusyScope& operator=(const NotesBusyScope&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

} // namespace

// The window starts with pair 0 and no subset, so the note controls are disabled until rowClicked
// finds a selected row. The Polish captions set here stay until ApplyGuiTexts replaces them.
TfrmDictNotes::TfrmDictNotes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDictNotes"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    setWindowTitle(QStringLiteral("Notatki"));
    resize(520, 320);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter1"));
    lsbNotatki = new QListWidget(Splitter);
    lsbNotatki->setObjectName(QStringLiteral("lsbNotatki"));
    lsbNotatki->setSelectionMode(QAbstractItemView::SingleSelection);
    memNotatki = new QPlainTextEdit(Splitter);
    memNotatki->setObjectName(QStringLiteral("memNotatki"));
    memNotatki->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memNotatki->setEnabled(false);
    Splitter->addWidget(lsbNotatki);
    Splitter->addWidget(memNotatki);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({160, 340});
    column->addWidget(Splitter, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const char* caption) {
        auto* made = new QPushButton(QString::fromUtf8(caption), this);
        made->setObjectName(QString::fromLatin1(name));
        // In a QDialog an auto-default button reacts to Enter; turning that off keeps Enter in the
        // list from pressing a button such as the deleting ones.
        made->setAutoDefault(false);
        buttons->addWidget(made);
        return made;
    };
    btnDoHasla = button("btnDoHasla", "&Idź do hasła");
    btnUsun = button("btnUsun", "&Usuń");
    btnUsunWszystkie = button("btnUsunWszystkie", "Usuń &wszystkie");
    buttons->addStretch(1);
    btnZamknij = button("btnZamknij", "&Zamknij");
    for (QPushButton* rowButton : {btnDoHasla, btnUsun, btnUsunWszystkie})
        rowButton->setEnabled(false);
    column->addLayout(buttons);

    // Clearing, filling and removing rows also move the current row. Those steps run under m_busy,
    // so the memo is not reloaded from a half-changed list.
    connect(lsbNotatki, &QListWidget::currentRowChanged, this, [this] {
        if (!m_busy) rowClicked();
    });
    connect(memNotatki, &QPlainTextEdit::textChanged, this, &TfrmDictNotes::memoChanged);
    connect(btnDoHasla, &QPushButton::clicked, this, &TfrmDictNotes::goToEntry);
    connect(btnUsun, &QPushButton::clicked, this, &TfrmDictNotes::deleteNote);
    connect(btnUsunWszystkie, &QPushButton::clicked, this, &TfrmDictNotes::deleteAll);
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);

    if (TransSettings && ProgramMode() == ProgramModeDictionary) {
        memNotatki->installEventFilter(new TMappedKeyFilter(*TransSettings, memNotatki));
        // The listeners are not removed when the window is destroyed. The QPointer becomes null
        // then, and a later call does nothing.
        const QPointer<TfrmDictNotes> self(this);
        TransSettings->AddLoadListener([self] {
            if (self) self->ApplySettings();
        });
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiTexts();
        });
    }
}

// Without a settings object the captions use the product's default interface language.
QString TfrmDictNotes::text(TGuiText id) const {
    return GetGuiText(TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage, id);
}

// Only a family name that is set and a size above 0 replace the control's own values; the other
// font attributes stay.
void TfrmDictNotes::applyFonts() {
    if (!TransSettings) return;
    const TFontSpec& spec = TransSettings->FontInterface;
    for (QWidget* control : {static_cast<QWidget*>(lsbNotatki), static_cast<QWidget*>(memNotatki)}) {
        QFont font = control->font();
        if (!spec.Name.isEmpty()) font.setFamilies({spec.Name});
        if (spec.Size > 0) font.setPointSize(spec.Size);
        control->setFont(font);
    }
}

void TfrmDictNotes::ApplySettings() {
    applyFonts();
}

void TfrmDictNotes::ApplyGuiTexts() {
    applyFonts();
    SetHelpContext(this, 2040);
    setWindowTitle(text(TGuiText::NotesCaption));
    btnDoHasla->setText(text(TGuiText::NotesGoToEntry));
    btnUsun->setText(TransSettings ? TransSettings->Texts.Text(TGuiText::Delete) : text(TGuiText::Delete));
    btnUsunWszystkie->setText(text(TGuiText::NotesDeleteAll));
    btnZamknij->setText(TransSettings ? TransSettings->Texts.Text(TGuiText::Close) : text(TGuiText::Close));
    // The note is written in the interface language: its national letters are typed.
    if (TransSettings) memNotatki->setProperty(TMappedKeyFilter::LanguageProperty, int(TransSettings->GUILang));
}

// Null until SetPair has found a subset, so callers check the result before use. The subset keeps
// ownership of the notes.
TTransNotesDictionary* TfrmDictNotes::NotesDictionary() const {
    return m_subset ? m_subset->Notes.get() : nullptr;
}

void TfrmDictNotes::Open(int pair) {
    SetPair(pair);
    show();
    raise();
    activateWindow();
}

void TfrmDictNotes::SetPair(int pair) {
    // m_pair starts at 0, so SetPair(0) on a new window ends here too. The same pair never causes
    // a refill.
    if (pair == m_pair) return;
    int source = -1, target = -1;
    DecodeLanguagePair(pair, source, target);
    // A pair that does not decode to two languages leaves the former pair, subset and list in
    // place.
    if (source < 0 || target < 0) return;
    m_pair = pair;
    m_source = source;
    m_target = target;
    applyFonts();
    // The dictionaries are requested before the subset is looked up. A slot connected here must
    // therefore run directly; a queued one would load them after the lookup below.
    if (isSignalConnected(QMetaMethod::fromSignal(&TfrmDictNotes::openDictionarySetRequested)))
        emit openDictionarySetRequested(source, target);
    else if (TransSettings && TransSettings->OpenPairDictionariesHook)
        TransSettings->OpenPairDictionariesHook(pair);
    m_subset = DictionariesSets().SubsetForLanguages(source, target, NotesSubsetId);
    fillList();
}

QString TfrmDictNotes::GetNote(const QString& headword) {
    TTransNotesDictionary* notes = NotesDictionary();
    return notes ? notes->GetNoteFor(headword) : QString();
}

// The empty headword is ruled out before the search, so a store line without a headword does not
// count as a note.
bool TfrmDictNotes::HasNote(const QString& headword) {
    TTransNotesDictionary* notes = NotesDictionary();
    int index = 0;
    return notes && !headword.isEmpty() && notes->FindWord(headword, index);
}

void TfrmDictNotes::fillList() {
    {
        NotesBusyScope busy(m_busy);
        lsbNotatki->clear();
        TTransNotesDictionary* notes = NotesDictionary();
        const int count = notes ? notes->Count() : 0;
        // Only the displayed text is converted to the script format. Rows are added in store
        // order, which keeps row and store index equal.
        for (int i = 0; i < count; ++i)
            lsbNotatki->addItem(ConvertTextScript(notes->GetWord(i), m_source, TextFormatInternal,
                                                  TextFormatScript));
        if (lsbNotatki->count() > 0) lsbNotatki->setCurrentRow(0);
    }
    // The selection made above was muted by m_busy, so the memo and buttons are updated here. With
    // an empty list this clears and disables them.
    rowClicked();
}

// The headword is read from the store by row number, not from the list item, whose text has been
// converted for display and may not match the stored spelling.
QString TfrmDictNotes::selectedHeadword() const {
    TTransNotesDictionary* notes = NotesDictionary();
    const int row = lsbNotatki->currentRow();
    if (!notes || row < 0 || row >= notes->Count()) return QString();
    return notes->GetWord(row);
}

void TfrmDictNotes::rowClicked() {
    const bool selected = lsbNotatki->count() > 0 && lsbNotatki->currentRow() >= 0;
    for (QWidget* control : {static_cast<QWidget*>(btnDoHasla), static_cast<QWidget*>(btnUsun),
                             static_cast<QWidget*>(btnUsunWszystkie), static_cast<QWidget*>(memNotatki)})
        control->setEnabled(selected);
    // clear() and setPlainText() both emit textChanged. Without the flag, memoChanged would store
    // the cleared memo as the note of the newly selected headword before GetNote has read it.
    NotesBusyScope busy(m_busy);
    memNotatki->clear();
    // The store keeps line breaks as CR LF; the memo writes LF.
    if (selected) memNotatki->setPlainText(GetNote(selectedHeadword()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Writes under the selected row's headword. notesChanged is not emitted, since the edit neither
// adds nor deletes a headword.
void TfrmDictNotes::memoChanged() {
    if (m_busy) return;
    TTransNotesDictionary* notes = NotesDictionary();
    const QString headword = selectedHeadword();
    if (!notes || headword.isEmpty()) return;
    notes->ReplaceNote(headword, memNotatki->toPlainText());
}

void TfrmDictNotes::AddNote(const QString& headword) {
    TTransNotesDictionary* notes = NotesDictionary();
    if (!notes || headword.trimmed().isEmpty()) return;
    {
        NotesBusyScope busy(m_busy);
        int index = 0;
        // The list is refilled because the store decides where the new headword goes. notesChanged
        // follows the store change, so a slot that calls HasNote already finds the headword.
        if (!notes->FindWord(headword, index)) {
            notes->SetNote(headword, QString());
            fillList();
            emit notesChanged();
        }
        // fillList has selected row 0; the index found here moves the selection to the wanted
        // headword, for example index 4 to row 4.
        if (notes->FindWord(headword, index)) lsbNotatki->setCurrentRow(index);
        rowClicked();
    }
    // setPlainText in rowClicked leaves the caret at the start, so it is moved for typing to
    // continue the note.
    QTextCursor cursor = memNotatki->textCursor();
    cursor.movePosition(QTextCursor::End);
    memNotatki->setTextCursor(cursor);
    memNotatki->setFocus();
}

void TfrmDictNotes::goToEntry() {
    const QString headword = selectedHeadword();
    if (headword.isEmpty() || !m_dictionaryWindow) return;
    m_dictionaryWindow->GoToEntry(
        ConvertTextScript(headword, m_source, TextFormatInternal, TextFormatScript));
}

void TfrmDictNotes::deleteNote() {
    TTransNotesDictionary* notes = NotesDictionary();
    const QString headword = selectedHeadword();
    if (!notes || headword.isEmpty()) return;
    {
        NotesBusyScope busy(m_busy);
        // The row is read before anything is removed. takeItem hands the item over to the caller,
        // hence the delete.
        const int row = lsbNotatki->currentRow();
        notes->DeleteNote(headword);
        memNotatki->clear();
        delete lsbNotatki->takeItem(row);
        // The selection stays at the same place or moves to the new last row. With 5 notes,
        // deleting row 1 gives min(1, 3) = 1, the entry that moved up; deleting row 4 gives min(4,
        // 3) = 3.
        if (lsbNotatki->count() > 0) lsbNotatki->setCurrentRow(std::min(row, lsbNotatki->count() - 1));
    }
    rowClicked();
    emit notesChanged();
}

void TfrmDictNotes::deleteAll() {
    const QString question = text(TGuiText::NotesDeleteAllQuestion);
    // Anything but an explicit yes leaves the notes alone.
    int answer = AskResultNo;
    if (m_ask) {
        answer = m_ask->AskUser(question, AskKindYesNo, AskAlignCentre, false, false);
    } else {
        TfrmAskDialog dialog(this);
        dialog.ApplyTexts();
        answer = dialog.Ask(this, question, AskKindYesNo, AskAlignCentre, false, false);
    }
    if (answer != AskResultYes) return;
    TTransNotesDictionary* notes = NotesDictionary();
    {
        NotesBusyScope busy(m_busy);
        if (notes) {
            // Entry 0 is deleted until none is left. The count before and after tells whether
            // DeleteNote found the headword: with 3 entries it normally drops to 2 and the next
            // round starts.
            while (notes->Count() > 0) {
                const QString first = notes->GetWord(0);
                const int before = notes->Count();
                notes->DeleteNote(first);
                if (notes->Count() < before || !notes->Store) continue;
                // A line whose headword cannot be found again (no headword) goes by its place.
                std::lock_guard guard(notes->Lock);
                // Deleting in Store directly goes round DeleteNote, so the cached index is reset
                // and Changed is set here, all under the lock.
                notes->Store->Delete(0);
                notes->CachedIndex = -1;
                notes->Changed = true;
            }
        }
        lsbNotatki->clear();
        memNotatki->clear();
    }
    rowClicked();
    emit notesChanged();
}

} // namespace wf
