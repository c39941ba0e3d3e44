#pragma once

// TfrmDictNotes, the notes window of the dictionary program: the headwords of a language pair that carry
// a note of the user, in the order of the pair's notes store, and the selected note, edited in place.
// Every keystroke in the note is stored at once; the busy flag keeps what the window itself writes into
// the list and the note (filling, selecting, deleting) from being taken for an edit.
//
// The notes are the notes dictionary of the pair's subset 2 (the dictionary program's); they are saved
// with the dictionary program's user data. Created once with the pair 0; only the dictionary program
// (mode 5) registers its listeners with the settings object.

#include "foundation/product/gui_text_ids.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace wf {

class AskInterface;
class DictionaryWindowInterface;
class TDictionariesSubset;
class TTransNotesDictionary;

class TfrmDictNotes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDictNotes(QWidget* parent = nullptr);

    // Sets the pair and shows the window without waiting.
    void Open(int pair);
    // When the pair differs: loads its dictionaries, takes its subset 2 and fills the list.
    void SetPair(int pair);
    int Pair() const { return m_pair; }
    // The headword's note (dictionaries' spelling); empty when it has none or no pair is set.
    QString GetNote(const QString& headword);
    // The headword has a note (an empty one too).
    bool HasNote(const QString& headword);
    // Creates an empty note when the headword has none, then selects its row and puts the caret at the end
    // of its note.
    void AddNote(const QString& headword);

    // Listeners of the settings object (the dictionary program only).
    void ApplySettings();
    void ApplyGuiTexts();

    TTransNotesDictionary* NotesDictionary() const;

    // The window that "Go to entry" shows the headword in.
    void SetDictionaryWindow(DictionaryWindowInterface* window) { m_dictionaryWindow = window; }
    // The question of "Delete all" (a question box over the window without it).
    void SetAsk(AskInterface* ask) { m_ask = ask; }

signals:
    // Makes sure the dictionaries of two languages are loaded; nobody connected: the settings' hook.
    void openDictionarySetRequested(int sourceLanguage, int targetLanguage);
    // Notes were added or deleted (the dictionary window marks the headwords that have one).
    void notesChanged();

private:
    void fillList();
    void rowClicked();
    void memoChanged();
    void goToEntry();
    void deleteNote();
    void deleteAll();
    void applyFonts();
    QString selectedHeadword() const;
    QString text(TGuiText id) const;

    int m_pair = 0;
    int m_source = 0;
    int m_target = 0;
    TDictionariesSubset* m_subset = nullptr;
    DictionaryWindowInterface* m_dictionaryWindow = nullptr;
    AskInterface* m_ask = nullptr;
    // Set while the window itself writes into the list or the note.
    bool m_busy = false;
    QSplitter* Splitter = nullptr;
    QListWidget* lsbNotatki = nullptr;
    QPlainTextEdit* memNotatki = nullptr;
    QPushButton* btnDoHasla = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnUsunWszystkie = nullptr;
    QPushButton* btnZamknij = nullptr;
};

} // namespace wf
