#pragma once

// The interactive spell check of a text edit: the walk stops at every word the spelling check rejects,
// selects it and lets the user ignore it (once or everywhere), change it (once or everywhere), add it to
// the user dictionary or stop. Everything runs on the main thread: the walk is a small state machine that
// waits for the user at a rejected word, and the suggestions are looked up in slices from a zero-time
// timer so the dialog answers at once.

#include "foundation/product/gui_text_ids.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;

namespace wf {

class AskInterface;

// User actions.
inline constexpr int SpellIgnore = 0;
inline constexpr int SpellIgnoreAll = 1;
inline constexpr int SpellChange = 2;
inline constexpr int SpellChangeAll = 3;
inline constexpr int SpellStop = 4;

// The suggestion in the case of the word it corrects when the dictionary writes it in small letters
// ("Teh": "The", "TEH": "THE"); a suggestion with capitals of its own stays as it is.
QString SpellingSuggestionInCase(const QString& word, const QString& suggestion, int language);
// The part of a questioned word a correction replaces (start and length in the word): the word without
// the punctuation it was taken with ("beautifull." loses no full stop), unless the correction brings it.
void SpellingReplacedPart(const QString& word, const QString& replacement, int& start, int& length);
// The questioned word without the punctuation it was taken with.
QString SpellingWordCore(const QString& word);

class TfrmSpellCheckNew : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSpellCheckNew(QWidget* parent = nullptr);

    // Checks the edit for the pair's source language, modally; returns when the walk has ended.
    void CheckEdit(QTextEdit* edit, int pair);
    // Starts the walk without the modal loop (the dialog is shown; tests drive it and wait for Finished).
    void StartCheck(QTextEdit* edit, int pair);

    // One answer of the user to the current word.
    void UserAction(int kind, const QString& text = QString());
    void SetTexts();

    // Questions and the end message (null: message boxes over the dialog).
    void SetAsk(AskInterface* ask) { m_ask = ask; }
    // Adds the word to the user dictionary of the pair: the new entry's index, -1 when cancelled (null: the
    // program's user word dialog).
    void SetWordAdder(std::function<int(int pair, const QString& word)> adder) {
        m_addWord = std::move(adder);
    }

    bool Running() const { return m_running; }
    bool WaitingForUser() const { return m_waiting; }
    // Whether the suggestion search of the current word is still going on.
    bool LookingForSuggestions() const;

    void reject() override;

signals:
    void Finished();
    void WordShown(const QString& word);

private:
    void followInterfaceLanguage();
    void Walk();
    bool ReadParagraph();
    // False when the walk stopped at a word to ask.
    bool CheckParagraph();
    bool CheckWord();
    void AskUser();
    void SuggestionStep();
    void ApplyReplacement(const QString& replacement);
    bool AskContinue();
    void Finish();
    int AskQuestion(const QString& text, int kind);
    QString Text(TGuiText id) const;

    QTextEdit* m_edit = nullptr;
    int m_pair = 0;
    int m_language = 0;
    bool m_running = false;
    bool m_waiting = false;
    bool m_stop = false;
    bool m_inWalk = false;
    bool m_selectionStart = false;
    bool m_continueYes = false;
    int m_rangeStart = 0, m_initialStart = 0, m_rangeEnd = 0;
    int m_paragraphStart = 0, m_paragraphEnd = 0;
    QString m_paragraph;
    QString m_text; // the edit's text, paragraph ends as "\n", kept in step with the replacements
    int m_i = 0;    // 0-based position in the paragraph, -1 before the paragraph was begun
    bool m_sentenceStart = true;
    QString m_previousWord;
    QString m_word;
    int m_wordPosition = 0;
    QStringList m_ignoreAll;
    QList<std::pair<QString, QString>> m_changeAll;
    QStringList m_candidates;
    int m_candidateIndex = 0;
    QStringList m_suggestions;
    QTimer* m_suggestionTimer;
    AskInterface* m_ask = nullptr;
    std::function<int(int pair, const QString& word)> m_addWord;
    // Candidates looked up per slice of the suggestion search.
    static constexpr int SuggestionSlice = 40;
    QLabel* lblSlowo = nullptr;
    QLineEdit* edtZmien = nullptr;
    QListWidget* lsbZmien = nullptr;
    QPushButton* btnIgnoruj = nullptr;
    QPushButton* btnIgnorujAll = nullptr;
    QPushButton* btnZmien = nullptr;
    QPushButton* btnZmienAll = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnOpcje = nullptr;
    QPushButton* btnZamknij = nullptr;
};

class TfrmSpellCheckOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSpellCheckOptions(QWidget* parent = nullptr);
    // Loads the boxes from the settings, shows the dialog modally and writes them back on OK.
    int Execute();
    void LoadFromSettings();
    void SaveToSettings();
    void SetTexts();

private:
    QGroupBox* grbIgnoruj = nullptr;
    QCheckBox* chbIgnorujDuze = nullptr;
    QCheckBox* chbIgnorujZCyframi = nullptr;
    QCheckBox* chbIgnorujPowtorzone = nullptr;
    QGroupBox* grbPropozycje = nullptr;
    QCheckBox* chbProponujZSG = nullptr;
    QCheckBox* chbProponujZSO = nullptr;
    QCheckBox* chbProponujZSU = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

} // namespace wf
