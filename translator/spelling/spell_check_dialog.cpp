/*
 * Walks the text of an edit word by word and stops at a word the dictionaries do not accept. Walk
 * drives it: ReadParagraph takes the next paragraph, CheckParagraph cuts it into words, CheckWord
 * judges one. When a word needs an answer, AskUser fills the dialog and the whole chain returns;
 * UserAction carries out the answer and calls Walk again, which goes on from the place kept in
 * m_i. m_text is a copy of the edit's text, and ApplyReplacement changes both alike so that
 * positions hold in either. Suggestions are looked up meanwhile from a timer, and the options
 * dialog writes the settings that the check reads afresh for each word.
 */
#include "translator/spelling/spell_check_dialog.h"

#include "dictionary/spelling/spelling_check.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "translator/dictionary-window/user_word_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace wf {

namespace {

// Before the settings exist the captions come in the product's default language.
QString SpellText(TGuiText id) {
    const int language = TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage;
    return GetGuiText(language, id);
}

void ApplySpellFont(QWidget* window) {
    if (!TransSettings || !window) return;
    QFont font = window->font();
    if (!TransSettings->FontInterface.Name.isEmpty()) font.setFamily(TransSettings->FontInterface.Name);
    if (TransSettings->FontInterface.Size > 0) font.setPointSize(TransSettings->FontInterface.Size);
    window->setFont(font);
}

// The values here are the ones in force while there are no settings.
struct TSpellOptions {
    bool IgnoreUppercase = true, IgnoreWithNumbers = true, IgnoreRepeated = false;
    bool FromMain = true, FromInflections = true, FromUser = true;
};

// Read anew for each word and each slice of suggestions, so a change made in the options dialog
// counts at once in a running check.
TSpellOptions CurrentSpellOptions() {
    TSpellOptions o;
    if (!TransSettings) return o;
    o.IgnoreUppercase = TransSettings->IgnoreUppercase;
    o.IgnoreWithNumbers = TransSettings->IgnoreWithNumbers;
    o.IgnoreRepeated = TransSettings->IgnoreRepeated;
    o.FromMain = TransSettings->SuggestionsFromMainDict;
    o.FromInflections = TransSettings->SuggestionsFromInflections;
    o.FromUser = TransSettings->SuggestionsFromUserDict;
    return o;
}

// Only the digits 0 to 9 count; digits of other scripts do not.
bool SpellWordHasDigit(const QString& word) {
    for (QChar c : word)
        if (c >= u'0' && c <= u'9') return true;
    return false;
}

} // namespace

QString SpellingSuggestionInCase(const QString& word, const QString& suggestion, int language) {
    // The dictionary gives a word in its own case ("the" for "Teh"): one it writes in small letters takes
    // the case of the word it corrects, one it writes with capitals keeps them.
    if (suggestion.isEmpty() || suggestion != LowerText(suggestion, language)) return suggestion;
    // The pattern is read without the marks around the word, so a quote before it has no say in
    // the case.
    switch (GetCasePattern(SpellingWordCore(word))) {
    case CaseAllCapitals:
        // One capital letter does not show that the whole word is meant in capitals: "TEH" turns
        // "the" into "THE", but "A" turns "an" into "An".
        return word.size() > 1 ? UpperText(suggestion, language) : CapitalizeText(suggestion, false);
    case CaseCapitalized: return CapitalizeText(suggestion, false);
    default: return suggestion;
    }
}

// Gives the part of the word to overwrite, as an offset and a length within it. For "'teh." and
// "the" it is offset 1, length 3, so the quote and the full stop stay; for "'teh." and "the." the
// length is 4, because the correction brings its own full stop. A word made only of such marks can
// come down to length 0.
void SpellingReplacedPart(const QString& word, const QString& replacement, int& start, int& length) {
    // A quote or hyphen before the word and a full stop, quote or hyphen after it were taken with the
    // word; a correction that does not bring them itself leaves them where they are.
    const auto leading = [](QChar c) { return c == u'\'' || c == u'-'; };
    const auto trailing = [](QChar c) { return c == u'.' || c == u'\'' || c == u'-'; };
    int first = 0;
    int end = int(word.size());
    while (first < end && leading(word[first]) && !replacement.startsWith(word[first]))
        ++first;
    while (end > first && trailing(word[end - 1]) && !replacement.endsWith(word[end - 1]))
        --end;
    start = first;
    length = end - first;
}

// An empty replacement brings no marks of its own, so all the outer ones are stripped:
// "'well-known'." gives "well-known", with the inner hyphen kept.
QString SpellingWordCore(const QString& word) {
    int start = 0;
    int length = 0;
    SpellingReplacedPart(word, QString(), start, length);
    return word.mid(start, length);
}

TfrmSpellCheckNew::TfrmSpellCheckNew(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSpellCheckNew"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    lblSlowo = new QLabel(this);
    lblSlowo->setObjectName(QStringLiteral("lblSlowo"));
    QFont bold = lblSlowo->font();
    bold.setBold(true);
    lblSlowo->setFont(bold);
    lblSlowo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    edtZmien = new QLineEdit(this);
    edtZmien->setObjectName(QStringLiteral("edtZmien"));
    lsbZmien = new QListWidget(this);
    lsbZmien->setObjectName(QStringLiteral("lsbZmien"));
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        // Without this, QDialog would make one of the buttons the default, and Enter in the
        // correction field would press it.
        b->setAutoDefault(false);
        return b;
    };
    btnIgnoruj = button("btnIgnoruj");
    btnIgnorujAll = button("btnIgnorujAll");
    btnZmien = button("btnZmien");
    btnZmienAll = button("btnZmienAll");
    btnDodaj = button("btnDodaj");
    btnOpcje = button("btnOpcje");
    btnZamknij = button("btnZamknij");
    btnZmien->setEnabled(false);
    btnZmienAll->setEnabled(false);

    auto* left = new QVBoxLayout;
    left->addWidget(lblSlowo);
    left->addWidget(edtZmien);
    left->addWidget(lsbZmien, 1);
    auto* right = new QVBoxLayout;
    for (QPushButton* b : {btnIgnoruj, btnIgnorujAll, btnZmien, btnZmienAll, btnDodaj})
        right->addWidget(b);
    right->addSpacing(12);
    right->addWidget(btnOpcje);
    right->addStretch(1);
    right->addWidget(btnZamknij);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    m_suggestionTimer = new QTimer(this);
    m_suggestionTimer->setInterval(0);
    connect(m_suggestionTimer, &QTimer::timeout, this, &TfrmSpellCheckNew::SuggestionStep);

    connect(btnIgnoruj, &QPushButton::clicked, this, [this] { UserAction(SpellIgnore); });
    connect(btnIgnorujAll, &QPushButton::clicked, this, [this] { UserAction(SpellIgnoreAll); });
    connect(btnZmien, &QPushButton::clicked, this, [this] { UserAction(SpellChange, edtZmien->text()); });
    connect(btnZmienAll, &QPushButton::clicked, this,
            [this] { UserAction(SpellChangeAll, edtZmien->text()); });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { UserAction(SpellStop); });
    connect(lsbZmien, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The first click of the pair has already copied the row into edtZmien through
        // itemClicked, so the field's text is what gets applied.
        if (!item || item->text().startsWith(u'(')) return;
        UserAction(SpellChange, edtZmien->text());
    });
    connect(lsbZmien, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The note that no suggestion was found is never taken for a word.
        if (item && !item->text().startsWith(u'(')) edtZmien->setText(item->text());
    });
    // An empty correction cannot be applied. AskUser puts the word itself into the field, which
    // enables both buttons through this signal.
    connect(edtZmien, &QLineEdit::textChanged, this, [this](const QString& text) {
        btnZmien->setEnabled(!text.isEmpty());
        btnZmienAll->setEnabled(!text.isEmpty());
    });
    connect(btnDodaj, &QPushButton::clicked, this, [this] {
        // Between questions the label can still show the word before, which must not be added.
        if (!m_waiting) return;
        // m_addWord, when set, takes the place of the dialog that adds a word.
        const int result = m_addWord ? m_addWord(m_pair, lblSlowo->text())
                                     : UserDictAddDialog().AddWord(m_pair, lblSlowo->text());
        // A negative result leaves the question open; otherwise the word is passed over like an
        // ignored one and the walk goes on.
        if (result >= 0) UserAction(SpellIgnore);
    });
    connect(btnOpcje, &QPushButton::clicked, this, [this] {
        // The suggestion timer keeps running under this dialog. The question on show is not asked
        // again with the new options.
        TfrmSpellCheckOptions options(this);
        options.Execute();
    });
    SetTexts();
    resize(sizeHint().expandedTo(QSize(440, 300)));
    followInterfaceLanguage();
}

void TfrmSpellCheckNew::followInterfaceLanguage() {
    // The captions follow the interface language, also while the dialog is hidden.
    if (!TransSettings) return;
    // The settings keep the listener for longer than the dialog may live, so it holds a guarded
    // pointer and not a bare one.
    QPointer<TfrmSpellCheckNew> self(this);
    TransSettings->AddLanguageListener([self] {
        if (self) self->SetTexts();
    });
}

QString TfrmSpellCheckNew::Text(TGuiText id) const {
    return SpellText(id);
}

void TfrmSpellCheckNew::SetTexts() {
    // A window title has no access keys, so the mark for one is taken out; the buttons keep
    // theirs.
    setWindowTitle(WithoutAccessKey(Text(TGuiText::SpellCaption)));
    btnIgnoruj->setText(Text(TGuiText::SpellIgnore));
    btnIgnorujAll->setText(Text(TGuiText::SpellIgnoreAll));
    btnZmien->setText(Text(TGuiText::SpellChange));
    btnZmienAll->setText(Text(TGuiText::SpellChangeAll));
    btnOpcje->setText(Text(TGuiText::SpellOptionsButton));
    btnDodaj->setText(Text(TGuiText::Add));
    btnZamknij->setText(Text(TGuiText::Close));
    ApplySpellFont(this);
}

bool TfrmSpellCheckNew::LookingForSuggestions() const {
    return m_suggestionTimer->isActive();
}

// StartCheck already walks up to the first question. A text without one is finished by then, and
// entering exec would wait for an accept that has already happened.
void TfrmSpellCheckNew::CheckEdit(QTextEdit* edit, int pair) {
    if (!edit) return;
    StartCheck(edit, pair);
    if (m_running) exec();
}

void TfrmSpellCheckNew::StartCheck(QTextEdit* edit, int pair) {
    m_edit = edit;
    m_pair = pair;
    m_language = PairSourceLanguage(pair);
    m_running = true;
    m_stop = false;
    m_waiting = false;
    m_continueYes = false;
    // Ignore All and Change All hold for one check only; Finish clears both lists too.
    m_ignoreAll.clear();
    m_changeAll.clear();
    lblSlowo->clear();
    edtZmien->clear();
    lsbZmien->clear();
    m_text = edit->toPlainText();
    QTextCursor cursor = edit->textCursor();
    // With a selection the first range is the selection, without one it runs from the caret to the
    // end of the text. AskContinue offers the rest later.
    m_selectionStart = cursor.hasSelection();
    const int start = cursor.selectionStart();
    // The paragraph end is set to the start of the range because ReadParagraph begins where the
    // last paragraph ended.
    m_rangeStart = m_initialStart = m_paragraphStart = m_paragraphEnd = start;
    m_rangeEnd = m_selectionStart ? cursor.selectionEnd() : int(m_text.size());
    cursor.setPosition(start);
    edit->setTextCursor(cursor);
    // A negative m_i tells Walk that a new paragraph has to be read.
    m_i = -1;
    show();
    Walk();
}

void TfrmSpellCheckNew::Walk() {
    // A message box opened further down runs its own event loop, from which UserAction can call
    // Walk again. That inner call returns here, and the outer loop sees the m_stop it left.
    if (m_inWalk) return;
    m_inWalk = true;
    while (m_running && !m_stop) {
        if (m_i < 0) {
            // The question comes only when the range is used up; a false answer leaves the loop
            // and ends the check.
            if (m_paragraphEnd >= m_rangeEnd && !AskContinue()) break;
            ReadParagraph();
            m_i = 0;
            // A paragraph opens a sentence and forgets the word before it, so the same word on
            // both sides of a paragraph break is no repetition.
            m_sentenceStart = true;
            m_previousWord.clear();
        }
        if (!CheckParagraph()) {
            // m_i is left as it is, so the next Walk goes on in this paragraph without reading it
            // again.
            m_inWalk = false;
            return; // waiting for the user
        }
        m_i = -1;
    }
    m_inWalk = false;
    Finish();
}

bool TfrmSpellCheckNew::ReadParagraph() {
    m_paragraph.clear();
    m_paragraphStart = m_paragraphEnd;
    // A break at or beyond the end of the range does not count, which keeps the paragraph inside a
    // selection.
    auto nextBreak = [this] {
        const qsizetype c = m_text.indexOf(u'\n', m_paragraphStart);
        return (c < 0 || c >= m_rangeEnd) ? -1 : int(c);
    };
    int c = nextBreak();
    // For "\n\nab" with a range of 0 to 4 the start moves to 2 and the end comes to 4.
    while (c >= 0 && c == m_paragraphStart) { // an empty line
        ++m_paragraphStart;
        c = nextBreak();
    }
    // The end rests on the break itself, so the next call starts on that break and steps over it
    // as if it were an empty line.
    m_paragraphEnd = c < 0 ? m_rangeEnd : c;
    if (m_paragraphStart > m_paragraphEnd) m_paragraphStart = m_paragraphEnd;
    m_paragraph = m_text.mid(m_paragraphStart, m_paragraphEnd - m_paragraphStart);
    // Quotes are made straight one for one and only in this copy, so indexes into it still fit
    // m_text and the user's own quotes stay in the edit.
    for (QChar& ch : m_paragraph)
        if (ch == u'‘' || ch == u'’' || ch == u'`') ch = u'\'';
    // Three spaces replace three characters to keep the positions: "a-t-il" is then checked as "a"
    // and "il".
    if (m_language == 3) m_paragraph.replace(QStringLiteral("-t-"), QStringLiteral("   "));
    return true;
}

// Returns false when a question has been put to the user, and true when the paragraph is done or
// the check was stopped. On false m_i already stands behind the word in question.
bool TfrmSpellCheckNew::CheckParagraph() {
    const QString& p = m_paragraph;
    const int n = int(p.size());
    // The apostrophe and the hyphen belong to a word, so "don't" and "well-known" are each checked
    // whole.
    auto tokenChar = [this](QChar c) { return IsAlphaNumChar(c, m_language) || c == u'\'' || c == u'-'; };
    static const QStringView sentenceMarks = u".!;:?|¦\u0097—([{<)]}>";
    while (m_i < n) {
        while (m_i < n && !tokenChar(p[m_i])) {
            // In language 1 a comma followed by a quote begins a sentence too: in "he said, 'Go"
            // the word after the comma counts as a first word. Spaces between the two are skipped.
            if (m_language == 1 && p[m_i] == u',') {
                int j = m_i + 1;
                while (j < n && p[j] == u' ')
                    ++j;
                if (j < n && (p[j] == u'\'' || p[j] == u'"')) {
                    m_sentenceStart = true;
                    m_i = j;
                    continue;
                }
            }
            // Brackets, dashes and bars are in the list as well, so a word after "(" may have a
            // capital like one after a full stop.
            if (sentenceMarks.contains(p[m_i])) m_sentenceStart = true;
            ++m_i;
        }
        if (m_stop) return true;
        if (m_i >= n) break;
        int j = m_i;
        bool hasLetter = false;
        while (j < n && tokenChar(p[j])) {
            if (IsLetterForLanguage(p[j], m_language)) hasLetter = true;
            ++j;
        }
        // After letters the full stop is taken with the word, so that "etc." is looked up whole;
        // after a bare number, as in "in 1990.", it ends the sentence.
        if (j < n && p[j] == u'.') {
            if (hasLetter)
                ++j;
            else
                m_sentenceStart = true;
        }
        // Numbers and loose hyphens are passed over and do not replace m_previousWord.
        if (!hasLetter) {
            m_i = j;
            continue;
        }
        m_word = p.mid(m_i, j - m_i);
        // The word's place in the whole text. m_paragraph itself is never changed by a correction;
        // ApplyReplacement moves m_paragraphStart instead.
        m_wordPosition = m_paragraphStart + m_i;
        m_i = j;
        // A single character is never asked about, but it still goes through CheckWord and its
        // Change All list.
        if (!CheckWord() && m_word.size() >= 2) {
            AskUser();
            return false;
        }
        m_sentenceStart = false;
        m_previousWord = m_word;
        if (m_stop) return true;
    }
    return true;
}

// True means the walk may go on, either because the word is accepted or because it has just been
// corrected. The order matters: the ignore options come before the Change All list, so "TEH" stays
// as it is while words in capitals are ignored, even if "teh" is in that list.
bool TfrmSpellCheckNew::CheckWord() {
    if (m_stop) return true;
    const TSpellOptions o = CurrentSpellOptions();
    if (o.IgnoreUppercase && m_word == UpperText(m_word, m_language)) return true;
    if (o.IgnoreWithNumbers && SpellWordHasDigit(m_word)) return true;
    // The comparison is exact: the second word of "teh teh" is passed over, the second of "Teh
    // teh" is not.
    if (o.IgnoreRepeated && m_word == m_previousWord) return true;
    if (m_ignoreAll.contains(m_word, Qt::CaseInsensitive)) return true;
    for (const auto& [word, replacement] : m_changeAll) {
        if (word.compare(m_word, Qt::CaseInsensitive) != 0) continue;
        // A hit in another case takes its own case pattern ("Teh" opening a sentence becomes "The").
        QString value = replacement;
        const int pattern = GetCasePattern(m_word);
        if (pattern != GetCasePattern(word)) {
            if (pattern == CaseAllCapitals && m_word.size() > 1)
                value = UpperText(value, m_language);
            else if (pattern == CaseCapitalized)
                value = CapitalizeText(value, false);
            else if (pattern == CaseAllSmall)
                value = LowerText(value, m_language);
        }
        ApplyReplacement(value);
        return true;
    }
    // The dictionaries are asked last, and they are told whether the word opens a sentence.
    return CheckWordSpelling(m_word, m_pair, m_sentenceStart);
}

// Selects the word in the edit, fills the dialog and starts the search for suggestions, then
// returns without waiting. m_waiting stays set until UserAction takes the answer.
void TfrmSpellCheckNew::AskUser() {
    m_waiting = true;
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(m_wordPosition);
    cursor.setPosition(m_wordPosition + int(m_word.size()), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
    m_edit->ensureCursorVisible();
    lblSlowo->setText(m_word);
    // The field starts with the word itself; SuggestionStep later compares the two to see whether
    // the user has typed anything.
    edtZmien->setText(m_word);
    lsbZmien->clear();
    m_suggestions.clear();
    m_candidates.clear();
    m_candidateIndex = 0;
    const TSpellOptions o = CurrentSpellOptions();
    // Words of these three kinds get here only when their ignore option is off, and for them no
    // suggestions are looked for.
    const bool ignorable =
        m_word == UpperText(m_word, m_language) || SpellWordHasDigit(m_word) || m_word == m_previousWord;
    if ((o.FromMain || o.FromInflections || o.FromUser) && !ignorable) {
        // Corrections of the word itself, without the punctuation it was taken with.
        GenerateSpellingCandidates(SpellingWordCore(m_word), m_language, m_candidates);
        // The candidates are looked up a slice per tick, so the buttons can be used before the
        // search is over.
        m_suggestionTimer->start();
    } else {
        lsbZmien->addItem(Text(TGuiText::NoSuggestions));
    }
    emit WordShown(m_word);
}

// Looks up one slice of candidates and shows the hits as they come; the tick that reaches the end
// also puts them in order. With no candidates at all the first tick goes straight to the end.
void TfrmSpellCheckNew::SuggestionStep() {
    const TSpellOptions o = CurrentSpellOptions();
    const int end = qMin(int(m_candidates.size()), m_candidateIndex + SuggestionSlice);
    for (; m_candidateIndex < end; ++m_candidateIndex) {
        const QString key = SpellingSuggestionInCase(
            m_word, SpellingLookup().SuggestionKey(m_pair, m_candidates[m_candidateIndex], m_sentenceStart,
                                                   o.FromUser, o.FromMain, o.FromInflections),
            m_language);
        // An empty key means that the lookup gave nothing for this candidate.
        if (key.isEmpty()) continue;
        // A repeated hit is kept for the ranking but shown only once.
        m_suggestions.append(key);
        if (!m_suggestions.mid(0, m_suggestions.size() - 1).contains(key)) lsbZmien->addItem(key);
    }
    if (m_candidateIndex < m_candidates.size()) return;
    m_suggestionTimer->stop();
    // All found: the likeliest first, unless the user has already picked one.
    const QStringList ranked = RankSpellingSuggestions(SpellingWordCore(m_word), m_suggestions);
    // If a row is already chosen, the list keeps the order in which it was found, so nothing moves
    // under the user's hand.
    if (!lsbZmien->currentItem()) {
        lsbZmien->clear();
        lsbZmien->addItems(ranked);
        if (!ranked.isEmpty()) {
            lsbZmien->setCurrentRow(0);
            // The best suggestion goes into the field only while that still holds the word as it
            // was; text typed by the user is not overwritten.
            if (edtZmien->text() == m_word) edtZmien->setText(ranked.front());
        }
    }
    if (lsbZmien->count() == 0) lsbZmien->addItem(Text(TGuiText::NoSuggestions));
}

// The one way in for every answer. Without an open question only SpellStop is accepted, so a late
// click cannot act on a word already dealt with.
void TfrmSpellCheckNew::UserAction(int kind, const QString& text) {
    if (!m_running) return;
    if (!m_waiting && kind != SpellStop) return;
    // The search for the old word must end here, or its hits would land in the list of the next
    // one.
    m_suggestionTimer->stop();
    switch (kind) {
    case SpellIgnoreAll: m_ignoreAll.append(m_word); break;
    case SpellChange: ApplyReplacement(text); break;
    case SpellChangeAll:
        ApplyReplacement(text);
        // The word is stored as it was shown, and CheckWord compares later words with it whatever
        // their case.
        m_changeAll.append({m_word, text});
        break;
    case SpellStop: m_stop = true; break;
    default: break;
    }
    const bool waited = m_waiting;
    m_waiting = false;
    // CheckParagraph returned before it could do this for the word in question, so it is made up
    // for here. The word before is remembered as it stood in the text, not as corrected.
    if (waited) {
        m_sentenceStart = false;
        m_previousWord = m_word;
    }
    // After SpellStop the loop in Walk does not run again and leads straight to Finish.
    Walk();
}

void TfrmSpellCheckNew::ApplyReplacement(const QString& replacement) {
    // The punctuation the word was taken with stays beside the correction.
    int offset = 0;
    int length = 0;
    // For "teh." and "the" only the first three characters are overwritten, and the full stop
    // stays.
    SpellingReplacedPart(m_word, replacement, offset, length);
    const int position = m_wordPosition + offset;
    const int d = int(replacement.size()) - length;
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    m_edit->setTextCursor(cursor);
    // The copy has to follow the edit, since later paragraphs are read from it and their positions
    // are used in the edit.
    m_text.replace(position, length, replacement);
    // The paragraph's start moves instead of its text being read again. In "Teh cat" corrected to
    // "Then cat" the difference is 1; "cat" still has index 4 in m_paragraph, and 1 + 4 is its new
    // place in the edit.
    m_paragraphStart += d;
    m_paragraphEnd += d;
    m_rangeEnd += d;
}

// Picks the next range once the present one is used up. In a text of 100 characters left
// unchanged, a selection from 20 to 30 is followed by 30 to 100 and then 0 to 20; a caret at 40
// gives 40 to 100 and then 0 to 40.
bool TfrmSpellCheckNew::AskContinue() {
    const int textLength = int(m_text.size());
    const bool rangeInside = m_rangeEnd > m_initialStart && m_rangeEnd < textLength;
    if (!m_continueYes) {
        // A check that began at 0 and ran to the end has nothing left, so no question is asked.
        if (!(m_initialStart != 0 || rangeInside)) return false;
        if (AskQuestion(Text(TGuiText::SpellCheckRestQuestion), AskKindYesNo) != AskResultYes) return false;
        // One yes covers all the ranges that follow.
        m_continueYes = true;
    }
    if (rangeInside) {
        m_rangeStart = m_rangeEnd;
        m_rangeEnd = textLength;
    } else if (m_rangeStart > 0) {
        m_rangeStart = 0;
        m_rangeEnd = m_initialStart;
    } else {
        return false;
    }
    m_paragraphStart = m_paragraphEnd = m_rangeStart;
    // False for an empty range, as when the check began at 0 and the part before it has no
    // characters.
    return m_paragraphEnd < m_rangeEnd;
}

int TfrmSpellCheckNew::AskQuestion(const QString& text, int kind) {
    // m_ask, when set, puts the question in place of the message box.
    if (m_ask) return m_ask->AskUser(text, kind, AskAlignCentre, false, false);
    QMessageBox box(kind == AskKindYesNo ? QMessageBox::Question : QMessageBox::Information, windowTitle(),
                    text, kind == AskKindYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, this);
    const int result = box.exec();
    // Only No gives AskResultNo, so the Ok of a plain message comes back as AskResultYes.
    return result == QMessageBox::No ? AskResultNo : AskResultYes;
}

void TfrmSpellCheckNew::Finish() {
    if (!m_running) return;
    // Cleared before the closing message opens its own event loop, so that UserAction turns away
    // whatever is pressed meanwhile.
    m_running = false;
    m_waiting = false;
    m_suggestionTimer->stop();
    m_ignoreAll.clear();
    m_changeAll.clear();
    AskQuestion(Text(TGuiText::SpellCheckFinished), AskKindOk);
    emit Finished();
    accept();
}

void TfrmSpellCheckNew::reject() {
    // Esc and the window's close button stop the check.
    if (m_running)
        UserAction(SpellStop);
    else
        QDialog::reject();
}

// The options dialog.

TfrmSpellCheckOptions::TfrmSpellCheckOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSpellCheckOptions"));
    grbIgnoruj = new QGroupBox(this);
    chbIgnorujDuze = new QCheckBox(grbIgnoruj);
    chbIgnorujZCyframi = new QCheckBox(grbIgnoruj);
    chbIgnorujPowtorzone = new QCheckBox(grbIgnoruj);
    auto* ignore = new QVBoxLayout(grbIgnoruj);
    for (QCheckBox* box : {chbIgnorujDuze, chbIgnorujZCyframi, chbIgnorujPowtorzone})
        ignore->addWidget(box);
    grbPropozycje = new QGroupBox(this);
    chbProponujZSG = new QCheckBox(grbPropozycje);
    chbProponujZSO = new QCheckBox(grbPropozycje);
    chbProponujZSU = new QCheckBox(grbPropozycje);
    auto* suggest = new QVBoxLayout(grbPropozycje);
    for (QCheckBox* box : {chbProponujZSG, chbProponujZSO, chbProponujZSU})
        suggest->addWidget(box);
    btnOK = new QPushButton(this);
    // Enter accepts the options.
    btnOK->setDefault(true);
    btnAnuluj = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grbIgnoruj);
    layout->addWidget(grbPropozycje);
    layout->addLayout(buttons);
    const std::pair<QWidget*, const char*> parts[] = {{grbIgnoruj, "grbIgnoruj"},
                                                      {chbIgnorujDuze, "chbIgnorujDuze"},
                                                      {chbIgnorujZCyframi, "chbIgnorujZCyframi"},
                                                      {chbIgnorujPowtorzone, "chbIgnorujPowtorzone"},
                                                      {grbPropozycje, "grbPropozycje"},
                                                      {chbProponujZSG, "chbProponujZSG"},
                                                      {chbProponujZSO, "chbProponujZSO"},
                                                      {chbProponujZSU, "chbProponujZSU"},
                                                      {btnOK, "btnOK"},
                                                      {btnAnuluj, "btnAnuluj"}};
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    SetTexts();
}

void TfrmSpellCheckOptions::SetTexts() {
    setWindowTitle(SpellText(TGuiText::SpellOptions));
    grbIgnoruj->setTitle(SpellText(TGuiText::SpellIgnoreGroup).trimmed());
    chbIgnorujDuze->setText(SpellText(TGuiText::SpellIgnoreUppercase));
    chbIgnorujZCyframi->setText(SpellText(TGuiText::SpellIgnoreWithDigits));
    chbIgnorujPowtorzone->setText(SpellText(TGuiText::SpellIgnoreRepeated));
    grbPropozycje->setTitle(SpellText(TGuiText::SpellVariantsGroup).trimmed());
    chbProponujZSG->setText(SpellText(TGuiText::SpellInMainDictionary));
    chbProponujZSO->setText(SpellText(TGuiText::SpellInInflectionDictionary));
    chbProponujZSU->setText(SpellText(TGuiText::SpellInUserDictionary));
    btnOK->setText(QStringLiteral("OK"));
    btnAnuluj->setText(SpellText(TGuiText::Cancel));
    ApplySpellFont(this);
}

// Without settings the boxes show the defaults of TSpellOptions, and SaveToSettings then stores
// nothing.
void TfrmSpellCheckOptions::LoadFromSettings() {
    const TSpellOptions o = CurrentSpellOptions();
    chbIgnorujDuze->setChecked(o.IgnoreUppercase);
    chbIgnorujZCyframi->setChecked(o.IgnoreWithNumbers);
    chbIgnorujPowtorzone->setChecked(o.IgnoreRepeated);
    chbProponujZSG->setChecked(o.FromMain);
    chbProponujZSO->setChecked(o.FromInflections);
    chbProponujZSU->setChecked(o.FromUser);
}

void TfrmSpellCheckOptions::SaveToSettings() {
    if (!TransSettings) return;
    TransSettings->IgnoreUppercase = chbIgnorujDuze->isChecked();
    TransSettings->IgnoreWithNumbers = chbIgnorujZCyframi->isChecked();
    TransSettings->IgnoreRepeated = chbIgnorujPowtorzone->isChecked();
    TransSettings->SuggestionsFromMainDict = chbProponujZSG->isChecked();
    TransSettings->SuggestionsFromInflections = chbProponujZSO->isChecked();
    TransSettings->SuggestionsFromUserDict = chbProponujZSU->isChecked();
}

// Captions and boxes are filled again at each run, so ticks left from a cancelled run do not come
// back. The settings change only after OK.
int TfrmSpellCheckOptions::Execute() {
    SetTexts();
    LoadFromSettings();
    const int result = exec();
    if (result == QDialog::Accepted) SaveToSettings();
    return result;
}

} // namespace wf
