#pragma once
// One meaning of a dictionary subentry: parallel lists of translation slots (translation word, note,
// context before and after, grammar text), the government of the meaning (rections), its subject fields
// and features and a row of flags; and the owning lists of meanings and rections.

#include "dictionary/grammar/grammar_codes.h"
#include "foundation/base/base_list.h"
#include "foundation/base/shared_item_list.h"
#include "foundation/base/thread_blocks.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>

namespace wf {

class TParseDictionary;
struct TLineSyntax;
struct TMeaningChars;

// The user-dictionary information of a subentry or meaning.
class TTransUserDictionaryInfo {
public:
    int pos = CategoryNone; // part-of-speech category; 13 means none
    QString qual;           // grammar code
    bool forms = false;     // the word has inflected forms
    QString inflqual;       // inflection qualifier

    void Reset();
    void Assign(const TTransUserDictionaryInfo& other) { *this = other; }
    // Reads blank-separated "name:value" pairs ("pos", "qual", "forms", "inflqual"); other names and words
    // without ":" are skipped; a "pos" that is not a number gives 0.
    void Parse(QStringView text);
    // "pos:13 qual:51 forms:-1 inflqual:x"; forms is written 0 or -1.
    QString AsText() const;
};

// The government of a meaning: source and target preposition with their case numbers as texts.
class TTransDictionaryRection {
public:
    QString SourcePreposition;
    QString TargetPreposition;
    QString SourceCaseText;
    QString TargetCaseText;
    bool JFlag = false;
    bool EFlag = false;

    void Assign(const TTransDictionaryRection& other) { *this = other; }
    // The case texts as numbers; -1 when a text is not a decimal number.
    int SourceCase() const;
    int TargetCase() const;
    // Reads one rection word (the text after the rection mark).
    void Parse(QStringView word, const TLineSyntax& syntax);
};

class TTransDictionaryRections : public TOBWBaseList<TTransDictionaryRection> {
public:
    using TOBWBaseList::Add;
    // Parses one rection word and appends it; its index.
    int Add(QStringView text, const TParseDictionary& dictionary);
    // The rection at the index, or null for an index outside the list.
    TTransDictionaryRection* Items(int index) const { return GetItem(index); }
};

class TTransDictionaryMeanings;

class TTransDictionaryMeaning : public TSharedListItem {
public:
    explicit TTransDictionaryMeaning(TTransDictionaryMeanings* owner = nullptr) : Owner(owner) {}
    TTransDictionaryMeaning(const TTransDictionaryMeaning&) = delete;
    TTransDictionaryMeaning& operator=(const TTransDictionaryMeaning&) = delete;
    // Meanings are parsed and copied by the thousand: their blocks are kept for reuse.
    static void* operator new(std::size_t size) { return TThreadBlocks<TTransDictionaryMeaning>::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        TThreadBlocks<TTransDictionaryMeaning>::Free(block, size);
    }

    // The list that made the meaning or last gave it out for writing (not owned); lists that share the
    // meaning with that one hold it too.
    TTransDictionaryMeanings* Owner;
    QStringList Translations;
    QStringList Notes;    // a note begins with "*"
    QStringList Prefixes; // context text before the word
    QStringList Suffixes; // context text after the word
    QStringList Grammars;
    TTransDictionaryRections Rections;
    FeatureSet Qualifiers; // subject fields; {0} when the meaning names none
    bool Preferred = false;
    bool EnginePreferred = false;
    bool AlternativeA = false;
    bool AlternativeB = false;
    bool Marked = false;
    bool ProductHidden = false;
    bool Hidden = false;
    bool Excluded = false;
    bool NoteD = false;
    TTransUserDictionaryInfo UserInfo;
    bool OldSpelling = false;
    bool NewSpelling = false;
    bool SpellingPaired = false;
    bool HasSpellingPair = false;
    // What the line parser found out about the fresh meaning, for readers that would otherwise read its
    // texts. Every write access clears both (the list's non-const GetItem and Items, Clear, Assign) and
    // nothing else sets them, so one that is set is true of the meaning; a clear one says nothing.
    bool NoSlashInTranslations = false; // no translation holds a "/"
    bool NoCode7Or8Notes = false;       // no note is one of IsCode7Or8Note
    FeatureSet Features;

    // Clears NoSlashInTranslations and NoCode7Or8Notes; for a meaning about to be written.
    void ForgetParsedFacts() { NoSlashInTranslations = NoCode7Or8Notes = false; }
    // Whether a note, past a leading "*" or "@" and the "đ" after it, begins with "7" or "8".
    static bool IsCode7Or8Note(QStringView note) {
        qsizetype lead = 0;
        if (lead < note.size() && (note[lead] == u'*' || note[lead] == u'@')) ++lead;
        while (lead < note.size() && note[lead] == QChar(0x0111))
            ++lead;
        return lead < note.size() && (note[lead] == u'7' || note[lead] == u'8');
    }

    // Number of translation slots.
    int Count() const { return int(Translations.size()); }
    // Empties the lists and rections, the sets, every flag except Hidden, and resets the user info.
    void Clear();
    // Deep copy of everything but the owner; the parser's facts are cleared.
    void Assign(const TTransDictionaryMeaning& other);

    // Appends an empty slot to each of the five lists; the new slot index.
    int AddTranslationSlot();
    // Inserts a slot at an index 0..Count with the translation and the note; no change outside that range.
    void InsertTranslation(int index, const QString& translation, const QString& note);
    void DeleteTranslation(int index);
    void SetTranslation(int index, const QString& text);
    void SetNote(int index, const QString& text);

    // Slot texts; empty for an index outside the slots.
    QString GetTranslation(int index) const;
    QString GetNote(int index) const;
    // The note without its first character when that is "*" or "@".
    QString GetNoteText(int index) const;
    QString GetPrefix(int index) const;
    QString GetSuffix(int index) const;
    QString GetGrammar(int index) const;
    QString GetTranslationWithNote(int index) const;
    QString TranslationsText() const;
    QString TranslationsWithNotes() const;
    QString FullTranslations() const;
    QString ContextText() const;
    // The writer's form of the meaning (qualifiers, preference, slots, user info).
    QString AsText() const;

    // Fills the meaning from a meaning text with the alternative flags.
    void Parse(QStringView text, bool alternativeA, bool alternativeB, const TParseDictionary& dictionary);

private:
    friend class TTransDictionaryMeanings;
    // Parse with the character classes of the dictionary and the classes that occur in the text (or a
    // wider set); a fresh meaning has nothing to clear.
    void parse(QStringView text, bool alternativeA, bool alternativeB, const TParseDictionary& dictionary,
               const TMeaningChars& chars, unsigned marks, bool fresh);
};

class TTransDictionaryMeanings : public TSharedItemList<TTransDictionaryMeaning> {
public:
    using TSharedItemList::Add;
    // Creates a meaning, parses the text into it when non-empty, sets Marked when marked and Hidden when
    // keep is clear; the new index.
    int Add(QStringView text, bool alternativeA, bool alternativeB, bool marked,
            const TParseDictionary& dictionary, bool keep);
    // An empty meaning at an index 0..Count; false otherwise.
    bool Insert(int index);
    // Moves the item at from to to (to may be Count); false when either is invalid or they are equal.
    bool Move(int from, int to);
    // The meaning at the index, or null for an index outside the list; the non-const one is this list's own
    // (copied first when the list shares it with a copy).
    const TTransDictionaryMeaning* Items(int index) const { return GetItem(index); }
    TTransDictionaryMeaning* Items(int index) {
        TTransDictionaryMeaning* meaning = GetItem(index);
        if (meaning) meaning->Owner = this;
        return meaning;
    }
    // The list's GetItem; the non-const one gives the meaning out for writing, which clears the parser's
    // facts.
    const TTransDictionaryMeaning* GetItem(int index) const { return TSharedItemList::GetItem(index); }
    TTransDictionaryMeaning* GetItem(int index) {
        TTransDictionaryMeaning* meaning = TSharedItemList::GetItem(index);
        if (meaning) meaning->ForgetParsedFacts();
        return meaning;
    }
    // -1 for an empty list; else the first engine-preferred meaning, else the first preferred one, else 0,
    // or the meaning right after it when that is an alternative of a kind asked to be skipped.
    int PreferredIndex(bool skipAlternativeA, bool skipAlternativeB) const;
    // The meaning texts joined by " ; ", ending with a blank.
    QString AsText() const;

private:
    friend class TTransDictionaryMeaning;
    friend class TTransDictionarySubentry;
    // Add for the parser, which has the character classes of the dictionary and of the text at hand.
    int add(QStringView text, bool alternativeA, bool alternativeB, bool marked, const TParseDictionary& dictionary,
            bool keep, const TMeaningChars& chars, unsigned marks);

protected:
    TTransDictionaryMeaning* CreateItem() override { return new TTransDictionaryMeaning(this); }
    bool AssignItem(TTransDictionaryMeaning& target, const TTransDictionaryMeaning& source) override {
        target.Assign(source);
        return true;
    }
};

// Moves an item of an owning list by exchanging neighbours: removed at from and put in at to, or at to-1
// when to lies after from. Both indexes valid (to may equal Count) and different.
template <class List>
bool MoveListItem(List& list, int from, int to) {
    const int count = list.Count();
    if (from < 0 || from >= count || to < 0 || to > count || from == to) return false;
    const int target = to > from ? to - 1 : to;
    for (int i = from; i < target; ++i)
        list.Exchange(i, i + 1);
    for (int i = from; i > target; --i)
        list.Exchange(i, i - 1);
    return true;
}

} // namespace wf
